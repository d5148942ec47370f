// Text of the add-in and the host: UTF-16 strings, counted in UTF-16 units as the platform's
// automation strings and the word processor's ranges count them, and the conversions and case
// rules of the original platform. The system's ANSI code page is Windows-1252.
#ifndef ZZ_PLATFORM_TEXT_H_
#define ZZ_PLATFORM_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

using Text = std::u16string;

// Returns `text` in Windows-1252; a character that the code page cannot hold becomes "?", one
// "?" for each UTF-16 unit, so the result has as many bytes as `text` has units.
std::string to_ansi(std::u16string_view text);

// Returns the Windows-1252 bytes `bytes` as UTF-16 (the five unassigned bytes 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D map to the control characters of the same value, as the platform maps them).
Text from_ansi(std::string_view bytes);

// Returns `text` in UTF-8, the encoding of file names and of the console here; a surrogate
// without its partner becomes U+FFFD.
std::string to_utf8(std::u16string_view text);

// Returns the UTF-8 bytes `bytes` as UTF-16; each byte of a malformed sequence becomes U+FFFD.
Text from_utf8(std::string_view bytes);

// Decodes the UTF-8 sequence at the start of `bytes`: returns its length and sets `*code`, or
// returns 0 when `bytes` is empty or the sequence is malformed (a bad lead or continuation
// byte, a sequence cut short, an overlong form, a surrogate or a code above U+10FFFF).
std::size_t decode_utf8(std::string_view bytes, char32_t* code);

// Lower and upper case of the platform (ASCII, Latin-1 and Latin Extended-A at least);
// characters without a case mapping stay as they are. The length never changes.
Text to_lower(std::u16string_view text);
Text to_upper(std::u16string_view text);

// Returns `text` without its leading and trailing spaces (U+0020 only).
Text trim(std::u16string_view text);

// Convenience for literals: from_ansi of an ASCII or Windows-1252 byte string. Source files are
// UTF-8, so a literal with letters beyond ASCII is written u"Ñandú", not T("Ñandú").
inline Text T(std::string_view bytes) { return from_ansi(bytes); }

}  // namespace platform

#endif  // ZZ_PLATFORM_TEXT_H_
