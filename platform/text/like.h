// The platform's wildcard comparison of a text with a pattern, with binary comparison (each
// character compared by its code, so letter case matters):
//   ?        any one character
//   *        any run of characters, the empty run included
//   #        any one digit 0-9
//   [list]   any one character in the list; a range is written low-high ("[a-z]")
//   [!list]  any one character not in the list
// In a list a hyphen at the start or the end stands for itself; "[]" matches the empty run and
// "[!]" any one character. Any other pattern character matches itself; "[[]", "[?]", "[*]" and
// "[#]" match the bracketed character literally, and "]" outside a list matches itself.
#ifndef ZZ_PLATFORM_LIKE_H_
#define ZZ_PLATFORM_LIKE_H_

#include <string_view>

namespace platform {

// Returns whether the whole of `text` matches the whole of `pattern`. A malformed pattern (an
// unclosed "[", or a range that runs downwards such as "[z-a]") matches nothing. Runs in at
// most (text length) x (pattern length) steps.
bool like(std::u16string_view text, std::u16string_view pattern);

}  // namespace platform

#endif  // ZZ_PLATFORM_LIKE_H_
