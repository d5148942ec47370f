// Tests of cutting words into symbols by longest match.
#include "lemmatizer_library/lookup/parse_word.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/lookup/tests/lookup_test_fixture.h"

namespace fst::testing {
namespace {

std::vector<std::string> names_of(const LabelId* ids) {
  std::vector<std::string> names;
  for (; *ids != kNoLabel; ++ids) {
    if (*ids == OTHER) {
      names.push_back("?");
      continue;
    }
    const FatChar* name = id_to_label(*ids)->data.atomic->name;
    names.push_back(std::string(name, name + FAT_STR_LENGTH(name)));
  }
  return names;
}

struct ParseCase {
  std::vector<std::string> symbols;  // "?" puts OTHER into the alphabet
  const char* word;
  std::vector<std::string> expected;
};

class ParseWordTest : public LookupTest {};

TEST_F(ParseWordTest, TakesTheLongestSymbolAndOneOtherPerFailedWalk) {
  const ParseCase cases[] = {
      {{"a", "abc"}, "abd", {"a", "?", "?"}},
      {{"a", "abc"}, "abc", {"abc"}},
      // Without OTHER a failed walk consumes every byte it examined.
      {{"abc"}, "abx", {"?"}},
      {{"abc"}, "abxab", {"?", "?"}},
      {{"a"}, "xyz", {"?", "?", "?"}},
      // With OTHER every unmatched byte is one OTHER.
      {{"abc", "?"}, "abx", {"?", "?", "?"}},
      {{"abc", "?"}, "abcx", {"abc", "?"}},
      {{"a"}, "", {}},
      // The bytes "&" and "*" always begin the wildcard and the star; inside a longer
      // symbol of the network they are plain bytes.
      {{"a"}, "a&*", {"a", "&", "*"}},
      {{"a&", "b*"}, "a&b*&", {"a&", "b*", "&"}},
  };
  for (const ParseCase& c : cases) {
    NetSpec described;
    for (const std::string& name : c.symbols) described.add_path({symbol(name)});
    const LOOKUP_RECORD* record = load(make_standard(described));
    EXPECT_EQ(names_of(PARSE_LOWER_WORD(record, c.word)), c.expected) << "word " << c.word;
  }
}

TEST_F(ParseWordTest, PairLabelsAreEnteredUnderTheirLowerSide) {
  NetSpec described;
  described.add_path({label("up", "low")});
  const LOOKUP_RECORD* record = load(make_standard(described));
  EXPECT_EQ(names_of(PARSE_LOWER_WORD(record, "low")), std::vector<std::string>{"low"});
  EXPECT_EQ(names_of(PARSE_LOWER_WORD(record, "up")), (std::vector<std::string>{"?", "?"}));
}

TEST_F(ParseWordTest, LongWordsGrowTheParseRecord) {
  NetSpec described;
  described.add_path({symbol("a")});
  const LOOKUP_RECORD* record = load(make_standard(described));
  const std::string word(500, 'a');
  EXPECT_EQ(names_of(PARSE_LOWER_WORD(record, word.c_str())).size(), 500u);
}

}  // namespace
}  // namespace fst::testing
