// UTF-8 checks and escaping for messages.
#include "host/console_text.h"

#include <cstdint>
#include <cstdio>

namespace host {
namespace {

// Returns the length of the well-formed UTF-8 sequence at the start of `bytes`, or 0.
size_t sequence_length(std::string_view bytes) {
  // Each byte is read as unsigned so the comparisons with 0x80 and above hold whether char is
  // signed or not; the caller must pass at least one byte, since byte(0) is read unchecked.
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t code = 0;
  // Leads 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms, and
  // leads from 0xF5 up would give code points past 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Overlong three-byte forms and UTF-16 surrogates are rejected: ED A0 80 decodes to 0xD800 and
  // gives 0.
  if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return 0;
  if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
  return length;
}

}  // namespace

bool is_utf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t length = sequence_length(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

bool has_non_ascii(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<uint8_t>(c) >= 0x80) return true;
  }
  return false;
}

std::string printable(std::string_view bytes) {
  std::string out;
  while (!bytes.empty()) {
    const size_t length = sequence_length(bytes);
    const auto c = static_cast<uint8_t>(bytes[0]);
    // A valid multibyte sequence or a printable ASCII byte is copied as is; anything else,
    // including a byte that starts no valid sequence, is escaped and only one byte is dropped, so
    // C3 28 gives \xC3 then (.
    if (length > 1 || (length == 1 && c >= 0x20 && c != 0x7F)) {
      out.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
      continue;
    }
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
    }
    bytes.remove_prefix(1);
  }
  return out;
}

}  // namespace host
