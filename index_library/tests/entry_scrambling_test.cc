// The entry scrambling routine.
#include "index_library/src/entry_scrambling.h"

#include <gtest/gtest.h>

#include <string>

#include "index_library/src/entry_scrambling_key.h"

namespace {

using itzdic03::kEntryScramblingKey;
using itzdic03::testua_argitu;

// Takes the text by value, so the caller's string is untouched and the routine scrambles the
// copy's bytes in place; a second call gives back the original, which the round-trip test relies
// on.
std::string argitu(std::string text) {
  testua_argitu(text.data());
  return text;
}

TEST(EntryScrambling, KeyIsTenLettersAndDigits) {
  for (const char c : std::string(kEntryScramblingKey)) {
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
  }
}

TEST(EntryScrambling, EveryCarriedByteAtEveryKeyPositionRoundTrips) {
  // 0x00 and 0xFF lie outside the loop and 0x0A and 0x1A are skipped. Twenty-three copies of one
  // byte meet every position of the ten-character key, and no scrambled byte may become one of
  // those four values.
  for (int b = 1; b < 0xFF; ++b) {
    if (b == 0x0A || b == 0x1A) continue;
    const std::string plain(23, static_cast<char>(b));
    const std::string scrambled = argitu(plain);
    for (const char s : scrambled) {
      const auto u = static_cast<unsigned char>(s);
      EXPECT_TRUE(u != 0x00 && u != 0x0A && u != 0x1A && u != 0xFF) << "plain " << b;
    }
    EXPECT_EQ(argitu(scrambled), plain) << "plain " << b;
  }
}

// Each case is a byte that the routine must leave as it is: 0xAC itself, or a byte whose XOR with
// the key character at its position would give 0x00, 0x0A, 0x1A, 0xAC or 0xFF.
TEST(EntryScrambling, BytesThatWouldScrambleBadlyStayAsTheyAre) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"0xAC", "\xAC\xAC"},
      {"the key character at its position (XOR gives 0x00)",
       std::string(1, kEntryScramblingKey[0]) + kEntryScramblingKey[1]},
      {"XOR gives 0x0A", std::string(1, static_cast<char>(kEntryScramblingKey[0] ^ 0x0A))},
      {"XOR gives 0x1A", std::string(1, static_cast<char>(kEntryScramblingKey[0] ^ 0x1A))},
      {"XOR gives 0xAC", std::string(1, static_cast<char>(kEntryScramblingKey[0] ^ 0xAC))},
      {"XOR gives 0xFF", std::string(1, static_cast<char>(kEntryScramblingKey[0] ^ 0xFF))},
  };
  for (const auto& c : cases) EXPECT_EQ(argitu(c.text), c.text) << c.what;
}

TEST(EntryScrambling, KeyPositionRestartsWithEveryText) {
  EXPECT_EQ(argitu("a"), argitu("ab").substr(0, 1));
  // The eleventh character meets key position 0 again, so it scrambles like a one-character text.
  EXPECT_EQ(argitu(std::string(11, 'a')).substr(10), argitu("a"));
  EXPECT_EQ(argitu(""), "");
}

}  // namespace
