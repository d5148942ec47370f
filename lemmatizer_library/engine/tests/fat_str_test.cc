// Fat strings: widening, order, hashing, printing, the temporary buffer.
#include "lemmatizer_library/engine/fat_str.h"

#include <gtest/gtest.h>

#include <string>

#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"

namespace fst {
namespace {

using testing::DiagnosticsCapture;

// 0xE9 stays 0xE9 rather than being sign-extended; the length counts characters up to the
// terminating zero.
TEST(FatStrTest, WideningIsZeroExtension) {
  FatChar* fat = THIN_TO_FAT("a\xE9");
  EXPECT_EQ(fat[0], 'a');
  EXPECT_EQ(fat[1], 0xE9);
  EXPECT_EQ(fat[2], 0);
  EXPECT_EQ(FAT_STR_LENGTH(fat), 2);
  release(fat);
}

// Results are -1, 0 or 1; "ab" sorts before "abc" as a prefix, 'b' sorts before 0x8000 because
// characters compare unsigned, and equal content at another address is 0.
TEST(FatStrTest, CompareOrdersByUnsignedCharactersWithPrefixesFirst) {
  const FatChar abc[] = {'a', 'b', 'c', 0};
  const FatChar ab[] = {'a', 'b', 0};
  const FatChar wide[] = {'a', 0x8000, 0};
  const FatChar abc_copy[] = {'a', 'b', 'c', 0};
  EXPECT_EQ(FAT_STR_COMPARE(ab, abc), -1);
  EXPECT_EQ(FAT_STR_COMPARE(abc, ab), 1);
  EXPECT_EQ(FAT_STR_COMPARE(abc, wide), -1);
  EXPECT_EQ(FAT_STR_COMPARE(abc, abc_copy), 0);
  EXPECT_EQ(FAT_STR_COMPARE(abc, abc), 0);
}

// As the expected values show, a zero high byte adds nothing: "abc" gives (97*16+98)*16+99, while
// U+0141 mixes its high byte 1 and then 0x41.
TEST(FatStrTest, HashIsPjwOfTheBytesHighByteFirst) {
  struct Case {
    std::u16string text;
    std::uint32_t hash;
  } cases[] = {
      {u"", 0},
      {u"abc", (97u * 16 + 98) * 16 + 99},
      {u"\u0141", 1u * 16 + 0x41},  // high byte 1 mixed, then 0x41
      {u"abcdefghij", 0x0ABAA66A},  // long enough for the top nibble to fold back
  };
  for (const Case& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(FAT_STR_HASH(reinterpret_cast<const FatChar*>(text.c_str())), c.hash);
  }
}

// A text that fits in the current buffer gets the same pointer back, so "short" reuses the buffer
// of "longer"; a longer text gets room for all 16 characters.
TEST(FatStrTest, TempBufferIsReusedForTextsThatFit) {
  FatChar* first = THIN_TO_TEMP_FAT("longer");
  FatChar* second = THIN_TO_TEMP_FAT("short");
  EXPECT_EQ(first, second);
  EXPECT_EQ(FAT_STR_LENGTH(second), 5);
  FatChar* third = THIN_TO_TEMP_FAT("much longer text");
  EXPECT_EQ(FAT_STR_LENGTH(third), 16);
  EXPECT_EQ(third[0], 'm');
}

TEST(FatStrTest, OneCharacterStringsAndCopies) {
  // Only the low 16 bits are kept: 0x12345 becomes 0x2345.
  FatChar* integer = INT_TO_FAT_STR(0x12345);
  EXPECT_EQ(integer[0], 0x2345);
  EXPECT_EQ(integer[1], 0);
  FatChar* character = CHAR_TO_FAT_STR(0x00F1);
  FatChar* copy = FAT_STR_DUP(character);
  EXPECT_NE(copy, character);
  EXPECT_EQ(FAT_STR_COMPARE(copy, character), 0);
  for (FatChar* s : {integer, character, copy}) release(s);
}

TEST(FatStrTest, PrintWritesWideCharactersAsHighAndLowByte) {
  DiagnosticsCapture capture;
  const FatChar name[] = {'n', 0x0141, 'o', 0};
  // A wide character prints as "<high,low>" in decimal, so 0x0141 is "<1,65>"; the result counts
  // the characters written: 1 + 5 + 1 = 7.
  EXPECT_EQ(PRINT_FAT_STR(name, stderr), 7);
  EXPECT_EQ(capture.errors(), "n<1,65>o");
}

}  // namespace
}  // namespace fst
