// Tests of the UTF-8 conversions used for file names and console output.
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform {
namespace {

TEST(Utf8, RoundTripsEveryLength) {
  const std::u16string text = u"a\u00F1\u20AC\U0001F600z";  // 1, 2, 3 and 4 bytes
  const std::string bytes = "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80z";
  EXPECT_EQ(to_utf8(text), bytes);
  EXPECT_EQ(from_utf8(bytes), text);
}

TEST(Utf8, LoneSurrogateBecomesReplacementCharacter) {
  std::u16string text = u"a";
  text += char16_t{0xD800};
  text += u"b";
  text += char16_t{0xDC00};
  EXPECT_EQ(to_utf8(text),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

TEST(Utf8, EachByteOfAMalformedSequenceBecomesReplacementCharacter) {
  struct Case {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"\xFF", u"\uFFFD"},
      {"a\xC3", u"a\uFFFD"},                              // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xC3(", u"\uFFFD("},
  };
  for (const Case& c : cases) EXPECT_EQ(from_utf8(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace platform
