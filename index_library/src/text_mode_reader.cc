// Text-mode reading of stored bytes.
#include "index_library/src/text_mode_reader.h"

namespace itzdic03 {
namespace {

constexpr unsigned char kEndOfText = 0x1A;

}  // namespace

// `at` walks the stored bytes while `i` counts the delivered characters: stored "ab\r\ncd" with
// count 3 delivers "ab\n" and uses 4 bytes.
bool text_mode_read(const unsigned char* stored, std::size_t size, char* out, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (at == size || stored[at] == kEndOfText) return false;
    // A CR that is the last of the `size` bytes is delivered as a CR.
    if (stored[at] == '\r' && at + 1 < size && stored[at + 1] == '\n') {
      out[i] = '\n';
      at += 2;
    } else {
      out[i] = static_cast<char>(stored[at]);
      at += 1;
    }
  }
  return true;
}

}  // namespace itzdic03
