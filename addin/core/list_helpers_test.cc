// Tests of the longest-first sort, the list helpers and the word test.
#include "addin/core/list_helpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/errors/runtime_error.h"

namespace addin {
namespace {

using platform::T;
using platform::Text;
using ::testing::ElementsAre;

// This builds the expected vectors of Text from narrow literals through T.
std::vector<Text> texts(std::initializer_list<const char*> items) {
  std::vector<Text> result;
  for (const char* item : items) result.push_back(T(item));
  return result;
}

TEST(LuzeeneraOrdenatuTest, LongestFirstStableEmptyLast) {
  const std::vector<Text> items = texts({"ab", "c", "de", "fgh"});
  // In pass one "fgh" (3) wins, then "ab" beats "de" because only a strictly longer item replaces
  // the best, then "de", then "c".
  EXPECT_EQ(LuzeeneraOrdenatu(items, 4), texts({"fgh", "ab", "de", "c"}));
  // With n = 2 only "ab" and "c" are considered; the longer "fgh" at position 3 is ignored.
  EXPECT_EQ(LuzeeneraOrdenatu(items, 2), texts({"ab", "c"}));
  // Both empties stay unpicked and fill the last two slots in their default state.
  EXPECT_EQ(LuzeeneraOrdenatu(texts({"", "x", "", "yz"}), 4), texts({"yz", "x", "", ""}));
}

TEST(LuzeeneraOrdenatuTest, MoreThanTheItemsIsAnError) {
  try {
    // The count of 2 exceeds the single item, so run-time error 9 is expected rather than a
    // shorter result.
    LuzeeneraOrdenatu(texts({"a"}), 2);
    FAIL() << "no error";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.number(), 9);
  }
}

TEST(ZerrendanGehituTest, ElementsAreWildcardPatterns) {
  std::vector<Text> list;
  EXPECT_FALSE(ZerrendanDago(T("abc"), list));
  ZerrendanGehitu(T("a*"), list);
  // "abc" matches the kept pattern "a*", so the list stays at one element.
  ZerrendanGehitu(T("abc"), list);  // abc matches a*
  EXPECT_EQ(list, texts({"a*"}));

  list = texts({"abc"});
  // The match runs with the new text against the stored pattern, and "a*" as text does not match
  // "abc", so it is appended.
  ZerrendanGehitu(T("a*"), list);  // a* does not match the pattern abc
  EXPECT_EQ(list, texts({"abc", "a*"}));
  // "ABC" matches neither "abc" nor "a*" when case counts, so it is appended as the third element.
  ZerrendanGehitu(T("ABC"), list);  // binary comparison: case counts
  EXPECT_EQ(list.size(), 3u);
}

TEST(HitzaDaTest, LongTextsAndSingleAsciiLetters) {
  struct Case {
    const char* text;
    bool word;
  } cases[] = {
      {"x", true},     {"Z", true},  {"ab", true}, {"--", true}, {"", false},
      {"\xE9", false}, {"-", false}, {"7", false}, {"[", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HitzaDa(T(c.text)), c.word) << c.text;
}

}  // namespace
}  // namespace addin
