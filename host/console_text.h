// Bytes as a person reads them on the console (UTF-8): checking that bytes are UTF-8, and
// showing any bytes safely in a message.
#ifndef ZZ_HOST_CONSOLE_TEXT_H_
#define ZZ_HOST_CONSOLE_TEXT_H_

#include <string>
#include <string_view>

namespace host {

// Returns whether `bytes` are well-formed UTF-8 (no overlong forms, surrogates or code points
// past U+10FFFF).
bool is_utf8(std::string_view bytes);

// Returns whether `bytes` hold a byte beyond ASCII.
bool has_non_ascii(std::string_view bytes);

// Returns `bytes` for a message: well-formed UTF-8 characters as they are, every other byte
// and every control character as an escape (\n, \r, \t, \xNN), so that nothing raw reaches the
// terminal.
std::string printable(std::string_view bytes);

}  // namespace host

#endif  // ZZ_HOST_CONSOLE_TEXT_H_
