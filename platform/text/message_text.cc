// Quoting bytes for messages.
#include "platform/text/message_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/text/text.h"

namespace platform {
namespace {

// Returns the escape of the byte `c`, which is a control character or not part of UTF-8.
std::string escape(uint8_t c) {
  if (c == '\n') return "\\n";
  if (c == '\r') return "\\r";
  if (c == '\t') return "\\t";
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", c);
  return text;
}

}  // namespace

bool is_utf8(std::string_view bytes) {
  char32_t code;
  while (!bytes.empty()) {
    const std::size_t length = decode_utf8(bytes, &code);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

bool has_non_ascii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<uint8_t>(c) >= 0x80) return true;
  }
  return false;
}

std::string printable(std::string_view bytes, std::size_t max_characters) {
  std::string out;
  std::size_t characters = 0;
  for (std::string_view rest = bytes; !rest.empty(); ++characters) {
    if (characters == max_characters) {
      return out + "...[cut: " + std::to_string(bytes.size()) + " bytes in all]";
    }
    char32_t code;
    const std::size_t length = decode_utf8(rest, &code);
    if (length == 0 || code < 0x20 || code == 0x7F) {
      out += escape(static_cast<uint8_t>(rest[0]));
      rest.remove_prefix(1);
    } else {
      out.append(rest.substr(0, length));
      rest.remove_prefix(length);
    }
  }
  return out;
}

std::string printable_ansi(std::string_view bytes, std::size_t max_characters) {
  // Cut first, so that a long text costs no more than its quoted part; every byte is one
  // character in the code page.
  const std::string_view quoted = bytes.substr(0, max_characters);
  std::string out = printable(to_utf8(from_ansi(quoted)), max_characters);
  if (quoted.size() < bytes.size()) {
    out += "...[cut: " + std::to_string(bytes.size()) + " bytes in all]";
  }
  return out;
}

}  // namespace platform
