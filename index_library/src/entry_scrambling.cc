// The fixed-key XOR routine of the entry records.
#include "index_library/src/entry_scrambling.h"

#include <cstring>

#include "index_library/src/entry_scrambling_key.h"

namespace itzdic03 {
namespace {

// Bytes that scrambling never produces: a NUL would cut the text, LF and 0x1A would be
// changed by the text-mode reading of the data file, and 0xAC marks a byte left as it is.
bool is_kept_out(unsigned char t) {
  return t == 0xAC || t == 0xFF || t == 0x1A || t == 0x00 || t == 0x0A;
}

}  // namespace

void testua_argitu(char* text) {
  const std::size_t n = std::strlen(text);
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == 0xAC) continue;
    const auto t = static_cast<unsigned char>(
        b ^ static_cast<unsigned char>(kEntryScramblingKey[i % kEntryScramblingKeyLength]));
    if (!is_kept_out(t)) text[i] = static_cast<char>(t);
  }
}

}  // namespace itzdic03
