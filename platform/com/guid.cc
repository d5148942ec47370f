// Writing and reading identifiers as text.
#include "platform/com/guid.h"

namespace platform::com {

// Refuses any code unit above 0x7F instead of narrowing it, since narrowing would let U+0100
// become the byte 0; the ASCII text then goes to the constexpr parser.
std::optional<Guid> Guid::parse(std::u16string_view text) {
  std::string narrow;
  for (char16_t c : text) {
    if (c > 0x7F) return std::nullopt;
    narrow.push_back(static_cast<char>(c));
  }
  return parse(std::string_view(narrow));
}

std::string Guid::to_string() const {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "{";
  for (size_t i = 0; i < bytes_.size(); ++i) {
    // A hyphen goes before bytes 4, 6, 8 and 10, so the byte groups are 4-2-2-2-6, which is
    // 8-4-4-4-12 digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes_[i] >> 4];
    text += kHex[bytes_[i] & 0xF];
  }
  return text + "}";
}

}  // namespace platform::com
