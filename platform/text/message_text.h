// Bytes as messages show them. Messages go to a console that reads UTF-8, and they quote lines
// and values from files and command lines that may hold any bytes: checking for UTF-8, and
// quoting any bytes safely and briefly.
#ifndef ZZ_PLATFORM_TEXT_MESSAGE_TEXT_H_
#define ZZ_PLATFORM_TEXT_MESSAGE_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The most characters of a line or a value that a message quotes.
inline constexpr std::size_t kQuotedCharacters = 80;

// The most characters of a file name that a message quotes: the longest path the system opens,
// so that a name it took is never cut.
inline constexpr std::size_t kPathCharacters = 4096;

// Returns whether `bytes` are well-formed UTF-8 (see decode_utf8 in text.h).
bool is_utf8(std::string_view bytes);

// Returns whether `bytes` hold a byte beyond ASCII.
bool has_non_ascii(std::string_view bytes);

// Returns `bytes` for a message: well-formed UTF-8 characters as they are, and every control
// character and every byte that is not part of a well-formed sequence as an escape (\n, \r, \t,
// \xNN), so that nothing raw reaches the console and a NUL cuts nothing. When the result would
// hold more than `max_characters` characters (an escape counts as one), it holds the first
// `max_characters` of them and then "...[cut: N bytes in all]".
std::string printable(std::string_view bytes, std::size_t max_characters = kQuotedCharacters);

// Returns printable() of the Windows-1252 bytes `bytes`, read as the system's code page.
std::string printable_ansi(std::string_view bytes, std::size_t max_characters = kQuotedCharacters);

}  // namespace platform

#endif  // ZZ_PLATFORM_TEXT_MESSAGE_TEXT_H_
