// Text-mode reading over a binary stream.
#include "index_library/src/text_mode_reader.h"

namespace itzdic03 {
namespace {

constexpr int kEndOfText = 0x1A;

}  // namespace

int text_mode_getc(std::FILE* stream) {
  const int c = std::getc(stream);
  if (c == kEndOfText) return EOF;
  if (c != '\r') return c;
  const int next = std::getc(stream);
  if (next == '\n') return '\n';
  if (next != EOF) std::ungetc(next, stream);
  return c;
}

bool text_mode_read(std::FILE* stream, char* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const int c = text_mode_getc(stream);
    if (c == EOF) return false;
    out[i] = static_cast<char>(c);
  }
  return true;
}

}  // namespace itzdic03
