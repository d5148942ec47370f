// UTF-8 codec of the template files.
#include "utf8.h"

#include <cstdint>

namespace platform::templates {

namespace {

// Appends `c` as UTF-16: one unit below U+10000, otherwise a surrogate pair built from the 20 bits
// left after subtracting 0x10000; U+1F600 leaves 0xF600, giving 0xD800+0x3D and 0xDC00+0x200, that
// is D83D DE00.
void append_utf16(char32_t c, std::u16string& out) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

}  // namespace

std::optional<std::u16string> utf8_to_utf16(std::string_view bytes) {
  std::u16string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    int length;
    char32_t c;
    char32_t minimum;
    // The lead byte sets the sequence length, its payload bits and the smallest code that length
    // may encode; a continuation byte (0x80-0xBF) or 0xF8-0xFF as lead fails.
    if (lead < 0x80) {
      length = 1, c = lead, minimum = 0;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
      return std::nullopt;
    }
    // Checked before any continuation byte is read; i is below the size, so the subtraction cannot
    // wrap.
    if (bytes.size() - i < static_cast<std::size_t>(length)) return std::nullopt;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte must have the form 10xxxxxx and adds six bits.
      c = (c << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (C0 AF gives 0x2F, below 0x80), codes above U+10FFFF (F4 90 80 80
    // gives 0x110000) and encoded surrogates (ED A0 80 gives 0xD800).
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    append_utf16(c, out);
    i += length;
  }
  return out;
}

std::string utf16_to_utf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A high surrogate followed by a low one is a pair; the ++i below consumes the low unit, so
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // A surrogate outside a pair becomes U+FFFD, which is then written as the three bytes EF BF
      // BD.
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      // Codes here are at most 0x10FFFF, so the lead byte is F0-F4.
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace platform::templates
