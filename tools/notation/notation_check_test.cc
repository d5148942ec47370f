// Words in the lemmatizer notation and words that a lookup would never meet.
#include "tools/notation/notation_check.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

TEST(NotationCheckTest, WordsOutsideTheNotationAreGivenTheirNotation) {
  const struct {
    std::string word;
    std::optional<std::string> written;
  } cases[] = {
      {"etxe", std::nullopt},     {"9etxe", std::nullopt},
      {"98and'u", std::nullopt},  {"etxe zuri-a", std::nullopt},
      {"\xFC", std::nullopt},  // ü has no escape
      {"9", std::nullopt},     // a lone digit stays as the word "9" writes it
      {"Etxe", "9etxe"},          {"\xD1\x61nd\xFA", "98and'u"},  // Ñandú
      {"ma\xF1\x61na", "ma8ana"}, {"IZE/etxe", "9i9z9e/etxe"},
  };
  for (const auto& c : cases) EXPECT_EQ(notation_of(c.word), c.written) << c.word;
}

}  // namespace
}  // namespace tools
