// Tests of lower and upper case on every Windows-1252 character and on Latin Extended-A.
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform {
namespace {

// The case pairs among the Windows-1252 characters, capital over small. ÿ pairs with Ÿ (in
// the code page) and ƒ with Ƒ (outside it).
const std::u16string kCapitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZŠŒŽŸÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞƑ";
const std::u16string kSmalls = u"abcdefghijklmnopqrstuvwxyzšœžÿàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþƒ";

TEST(LetterCase, EveryWindows1252Character) {
  ASSERT_EQ(kCapitals.size(), kSmalls.size());
  for (int byte = 0; byte < 256; ++byte) {
    Text c = from_ansi(std::string(1, static_cast<char>(byte)));
    Text lower = c, upper = c;
    if (size_t i = kCapitals.find(c[0]); i != Text::npos) lower = kSmalls.substr(i, 1);
    if (size_t i = kSmalls.find(c[0]); i != Text::npos) upper = kCapitals.substr(i, 1);
    EXPECT_EQ(to_lower(c), lower) << "byte " << byte;
    EXPECT_EQ(to_upper(c), upper) << "byte " << byte;
  }
}

TEST(LetterCase, LatinExtendedAPairs) {
  struct Case {
    std::u16string capital, small;
  } cases[] = {
      {u"ĀĂĄĆĈĊČĎĐĒĔĖĘĚĜĞĠĢĤĦĨĪĬĮ", u"āăąćĉċčďđēĕėęěĝğġģĥħĩīĭį"},
      {u"ĲĴĶĹĻĽĿŁŃŅŇ", u"ĳĵķĺļľŀłńņň"},
      {u"ŊŌŎŐŒŔŖŘŚŜŞŠŢŤŦŨŪŬŮŰŲŴŶ", u"ŋōŏőœŕŗřśŝşšţťŧũūŭůűųŵŷ"},
      {u"ŸŹŻŽ", u"ÿźżž"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_lower(c.capital), c.small);
    EXPECT_EQ(to_upper(c.small), c.capital);
    EXPECT_EQ(to_lower(c.small), c.small);
    EXPECT_EQ(to_upper(c.capital), c.capital);
  }
}

TEST(LetterCase, LettersWithoutASimplePartner) {
  EXPECT_EQ(to_lower(u"İ"), u"i");
  EXPECT_EQ(to_upper(u"ı"), u"I");
  EXPECT_EQ(to_upper(u"ſ"), u"S");
  for (const char16_t* text : {u"ĸ", u"ŉ", u"ß", u"µ", u"×", u"÷", u"1.-€"}) {
    EXPECT_EQ(to_upper(text), text);
    EXPECT_EQ(to_lower(text), text);
  }
}

TEST(LetterCase, WholeTextsKeepTheirLength) {
  EXPECT_EQ(to_lower(u"ÑANDÚ Etxea"), u"ñandú etxea");
  EXPECT_EQ(to_upper(u"ñandú etxea"), u"ÑANDÚ ETXEA");
  EXPECT_EQ(to_upper(u""), u"");
}

}  // namespace
}  // namespace platform
