// Quoting bytes for messages: what is escaped, what is cut, and the UTF-8 check.
#include "platform/text/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(MessageText, ControlBytesAndBytesOutsideUtf8AreEscaped) {
  // \x61 is the letter a, written as an escape because a plain a after \xB1 would be read as part
  // of that hex escape.
  const struct {
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"etxe", "etxe"},
      {std::string("et\0xe", 5), "et\\x00xe"},
      {"a\nb\rc\td\x1B\x7F", "a\\nb\\rc\\td\\x1B\\x7F"},
      {"ma\xC3\xB1\x61na \xE2\x82\xAC", "ma\xC3\xB1\x61na \xE2\x82\xAC"},
      {"ma\xF1\x61na", "ma\\xF1\x61na"},                        // Windows-1252, not UTF-8
      {"\xC0\xAF \xED\xA0\x80", "\\xC0\\xAF \\xED\\xA0\\x80"},  // overlong, surrogate
      {"k\xC3", "k\\xC3"},                                      // cut short
      {"C:\\Trobisk\\x", "C:\\Trobisk\\x"},                     // a backslash stays
  };
  // The expected text is streamed on failure so the failing case can be found.
  for (const auto& c : cases) EXPECT_EQ(printable(c.bytes), c.shown) << c.shown;
}

TEST(MessageText, LongTextsAreCutWithAMark) {
  // 80 characters fit under the default limit; the 81st triggers the cut, whose count covers all
  // bytes.
  EXPECT_EQ(printable(std::string(80, 'a')), std::string(80, 'a'));
  EXPECT_EQ(printable(std::string(81, 'a')), std::string(80, 'a') + "...[cut: 81 bytes in all]");
  // Characters are counted, not bytes: an escape or a letter of two bytes is one.
  std::string letters;
  // Each round adds ñ (two bytes, one character) and \xFF (malformed, escaped as one character),
  // so 80 characters are used up after 40 of the 50 rounds, and the mark reports all 150 bytes.
  for (int i = 0; i < 50; ++i) letters += "\xC3\xB1\xFF";
  std::string shown;
  for (int i = 0; i < 40; ++i) shown += "\xC3\xB1\\xFF";
  EXPECT_EQ(printable(letters), shown + "...[cut: 150 bytes in all]");
  EXPECT_EQ(printable("abcdef", 3), "abc...[cut: 6 bytes in all]");

  // 10 << 20 is 10485760 bytes of 0xFF; at the default limit, 80 escapes of four bytes each plus
  // the mark stay under 400 bytes.
  const std::string huge(10 << 20, '\xFF');
  EXPECT_LT(printable(huge).size(), 400u);
  // With the path limit, 4096 escapes of four bytes each come before the mark.
  EXPECT_EQ(printable(huge, kPathCharacters).size(),
            4 * kPathCharacters + std::string("...[cut: 10485760 bytes in all]").size());
}

TEST(MessageText, Windows1252TextIsShownAsItsCharacters) {
  // 0xF1 is read as ñ and 0x80 as €, and both are shown as their UTF-8 bytes.
  EXPECT_EQ(printable_ansi("ma\xF1\x61na \x80"), "ma\xC3\xB1\x61na \xE2\x82\xAC");
  EXPECT_EQ(printable_ansi(std::string("e\0t\n", 4)), "e\\x00t\\n");
  // Only two bytes are converted, but the mark still counts all 1000 input bytes.
  EXPECT_EQ(printable_ansi(std::string(1000, '\xF1'), 2),
            "\xC3\xB1\xC3\xB1...[cut: 1000 bytes in all]");
}

TEST(MessageText, Utf8Check) {
  EXPECT_TRUE(is_utf8(""));
  EXPECT_TRUE(is_utf8("a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80"));
  // A bad lead byte, a sequence cut short, an overlong form, a surrogate and a code above
  // U+10FFFF.
  for (const char* bad : {"\xFF", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(is_utf8(bad)) << printable(bad);
  }
  EXPECT_TRUE(has_non_ascii("a\xF1"));
  // 0x7F is below 0x80, so it is still ASCII.
  EXPECT_FALSE(has_non_ascii("ascii\x7F"));
}

}  // namespace
}  // namespace platform
