// Tests of the Windows-1252 codec on every byte and on characters outside the code page.
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform {
namespace {

// The characters of the bytes 0x80-0x9F, written out from the code page's table.
const char16_t kHighHalf[] =
    u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
    u"\u0090‘’“”•–—˜™š›œ\u009DžŸ";

char16_t expected_char(int byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighHalf[byte - 0x80];
  return static_cast<char16_t>(byte);
}

TEST(CodePage, EveryByteDecodesAndEncodesBack) {
  for (int byte = 0; byte < 256; ++byte) {
    std::string bytes(1, static_cast<char>(byte));
    Text text = from_ansi(bytes);
    ASSERT_EQ(text.size(), 1u) << byte;
    EXPECT_EQ(text[0], expected_char(byte)) << "byte " << byte;
    EXPECT_EQ(to_ansi(text), bytes) << "byte " << byte;
  }
}

TEST(CodePage, LatinOneCharactersKeepTheirCode) {
  EXPECT_EQ(from_ansi("\xD1\xF1\xC1\xE1\xFC"), u"ÑñÁáü");
  EXPECT_EQ(to_ansi(u"Ñandú"),
            "\xD1"
            "and\xFA");
}

TEST(CodePage, CharacterOutsideTheCodePageBecomesQuestionMark) {
  struct Case {
    std::u16string text;
    std::string ansi;
  } cases[] = {
      {u"\u0080", "?"},                            // the control character whose byte holds €
      {u"\u0100z", "?z"},                          // Ā
      {u"a\u4E2Db", "a?b"},                        // a CJK character
      {u"\U0001F600", "??"},                       // a surrogate pair: one "?" a UTF-16 unit
      {std::u16string(1, char16_t{0xDC00}), "?"},  // a lone surrogate
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(to_ansi(c.text), c.ansi);
}

TEST(CodePage, LiteralsHelperDecodesWindows1252) {
  EXPECT_EQ(T("Trobisk ZA/NO Hiztegia"), u"Trobisk ZA/NO Hiztegia");
  EXPECT_EQ(T("\x80\x9C"), u"€œ");
  EXPECT_EQ(T(""), u"");
}

TEST(Trim, RemovesOnlyLeadingAndTrailingSpaces) {
  struct Case {
    std::u16string text, trimmed;
  } cases[] = {
      {u"", u""},
      {u"   ", u""},
      {u"  a b  ", u"a b"},
      {u"\ta\t", u"\ta\t"},
      {u"\u00A0a ", u"\u00A0a"},
      {u"x", u"x"},
  };
  for (const Case& c : cases) EXPECT_EQ(trim(c.text), c.trimmed) << to_ansi(c.text);
}

}  // namespace
}  // namespace platform
