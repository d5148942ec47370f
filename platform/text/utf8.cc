// UTF-8 in both directions, for file names and console output.
#include "platform/text/text.h"

namespace platform {
namespace {

// Written for each unpaired surrogate by to_utf8 and for each undecodable byte by from_utf8.
constexpr char32_t kReplacement = 0xFFFD;

bool is_high_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Chooses 1 to 4 bytes by magnitude; U+20AC gives 0xE2 0x82 0xAC, since 0x20AC>>12 is 0x2,
// (0x20AC>>6)&0x3F is 0x02 and 0x20AC&0x3F is 0x2C.
void append_utf8(char32_t c, std::string* out) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void append_utf16(char32_t c, Text* out) {
  if (c < 0x10000) {
    out->push_back(static_cast<char16_t>(c));
  } else {
    // U+1F600 less 0x10000 is 0xF600, so the high half is 0xD800+0x3D = 0xD83D and the low half is
    // 0xDC00+0x200 = 0xDE00.
    out->push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
    out->push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
  }
}

}  // namespace

// Returns the byte length of the one well-formed sequence at the front, with its value in *code,
// or 0 for empty, cut-short or malformed input; *code may be partly written even then.
std::size_t decode_utf8(std::string_view bytes, char32_t* code) {
  if (bytes.empty()) return 0;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length;
  char32_t minimum;
  if (lead < 0x80) {
    *code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, *code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, *code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, *code = lead & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[k]);
    if ((next & 0xC0) != 0x80) return 0;
    *code = (*code << 6) | (next & 0x3F);
  }
  // Catches the longer overlong forms and out-of-range values: F4 90 80 80 builds 0x110000, and ED
  // A0 80 builds the surrogate 0xD800.
  if (*code < minimum || *code > 0x10FFFF || is_high_surrogate(*code) || is_low_surrogate(*code)) {
    return 0;
  }
  return length;
}

std::string to_utf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // D83D DE00 combines to 0x10000 + (0x3D<<10) + 0x200 = 0x1F600; the ++i consumes the low half.
    if (is_high_surrogate(c) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (is_high_surrogate(c) || is_low_surrogate(c)) {
      c = kReplacement;
    }
    append_utf8(c, &bytes);
  }
  return bytes;
}

Text from_utf8(std::string_view bytes) {
  Text text;
  text.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    char32_t c;
    size_t length = decode_utf8(bytes.substr(i), &c);
    // One U+FFFD per failing lead, then a single-byte step, so in "\xC3(" the "(" still decodes.
    if (length == 0) {
      text.push_back(static_cast<char16_t>(kReplacement));
      ++i;
    } else {
      append_utf16(c, &text);
      i += length;
    }
  }
  return text;
}

}  // namespace platform
