// Tests of the lemmatizer notation and the language tests.
#include "notation.h"

#include <gtest/gtest.h>

#include "languages.h"

namespace addin {
namespace {

using platform::T;

TEST(NotationTest, EncodesAndDecodesCapitalsAccentsAndEnye) {
  struct Case {
    const char* plain;
    const char* encoded;
  } cases[] = {
      {"\xD1" "and\xFA", "98and'u"},  // Ñandú
      {"\xC1lava", "9'alava"},          // Álava
      {"etxea", "etxea"},
      {"\xE1\xE9\xED\xF3\xFA\xF1", "'a'e'i'o'u8"},
      {"ABC", "9a9b9c"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kodetu(T(c.plain)), T(c.encoded)) << c.plain;
    EXPECT_EQ(Deskodetu(T(c.encoded)), T(c.plain)) << c.encoded;
  }
}

TEST(NotationTest, DigitsAndApostrophesAreReadAsNotation) {
  struct Case {
    const char* encoded;
    const char* plain;
  } cases[] = {
      {"abc9", "abc"},          // a final 9 is dropped
      {"a99b", "a9b"},          // the character after a 9 is not itself a marker
      {"x8", "x\xF1"},           // a digit 8 is ñ
      {"9'a", "\xC1"},           // accents first, then the capital
      {"l'arbre", "l\xE1rbre"},
  };
  for (const Case& c : cases) EXPECT_EQ(Deskodetu(T(c.encoded)), T(c.plain)) << c.encoded;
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
