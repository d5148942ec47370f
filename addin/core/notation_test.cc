// Tests of the lemmatizer notation and the language tests.
#include "addin/core/notation.h"

#include <gtest/gtest.h>

#include "addin/core/languages.h"

namespace addin {
namespace {

using platform::T;

TEST(NotationTest, EncodesAndDecodesCapitalsAccentsAndEnye) {
  struct Case {
    std::u16string_view plain;
    std::u16string_view encoded;
  } cases[] = {
      {u"Ñandú", u"98and'u"},      {u"Álava", u"9'alava"}, {u"etxea", u"etxea"},
      {u"áéíóúñ", u"'a'e'i'o'u8"}, {u"ABC", u"9a9b9c"},    {u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kodetu(c.plain), c.encoded) << platform::to_ansi(c.plain);
    EXPECT_EQ(Deskodetu(c.encoded), c.plain) << platform::to_ansi(c.encoded);
  }
}

TEST(NotationTest, DigitsAndApostrophesAreReadAsNotation) {
  struct Case {
    std::u16string_view encoded;
    std::u16string_view plain;
  } cases[] = {
      {u"abc9", u"abc"},  // a final 9 is dropped
      {u"a99b", u"a9b"},  // the character after a 9 is not itself a marker
      {u"x8", u"xñ"},     // a digit 8 is ñ
      {u"9'a", u"Á"},     // accents first, then the capital
      {u"l'arbre", u"lárbre"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Deskodetu(c.encoded), c.plain) << platform::to_ansi(c.encoded);
  }
  EXPECT_EQ(Kodetu(T("a9'e8")), T("a9'e8"));  // no escape for the notation's own characters
}

TEST(LanguagesTest, BasqueAndTheTwentySpanishIds) {
  EXPECT_TRUE(EuskaraDa(1069));
  EXPECT_FALSE(EuskaraDa(1034));
  EXPECT_FALSE(EuskaraDa(0));
  for (int k = 0; k < 20; ++k) EXPECT_TRUE(GaztelaniaDa(1034 + 1024 * k)) << k;
  for (int32_t id : {0, 1033, 1069, 1035, 1034 - 1024, 1034 + 1024 * 20, 3081}) {
    EXPECT_FALSE(GaztelaniaDa(id)) << id;
  }
}

}  // namespace
}  // namespace addin
