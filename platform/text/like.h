// The platform's wildcard comparison of a text with a pattern, with binary comparison (each
// character compared by its code, so letter case matters):
//   ?        any one character
//   *        any run of characters, the empty run included
//   #        any one digit 0-9
//   [list]   any one character in the list; a range is written low-high ("[a-z]")
//   [!list]  any one character not in the list
// Any other pattern character matches itself; "[[]", "[?]", "[*]" and "[#]" match the bracketed
// character literally.
#ifndef ZZ_PLATFORM_LIKE_H_
#define ZZ_PLATFORM_LIKE_H_

#include <string_view>

namespace platform {

// Returns whether the whole of `text` matches the whole of `pattern`. A pattern with an
// unclosed "[" matches nothing.
bool like(std::u16string_view text, std::u16string_view pattern);

}  // namespace platform

#endif  // ZZ_PLATFORM_LIKE_H_
