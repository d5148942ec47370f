// The lemmatizer notation: the form in which words travel to the lemmatizers and in which
// dictionary headwords are written. A capital is "9" and its lower-case letter; á é í ó ú are
// 'a 'e 'i 'o 'u; ñ is 8. The digits 8 and 9 and an apostrophe before a vowel have no escape.
#ifndef ZZ_ADDIN_CORE_NOTATION_H_
#define ZZ_ADDIN_CORE_NOTATION_H_

#include <string_view>

#include "platform/text/text.h"

namespace addin {

// Returns `text` in lemmatizer notation: Ñandú becomes 98and'u, Álava 9'alava.
platform::Text Kodetu(std::u16string_view text);

// Returns the plain text of `text` in lemmatizer notation: first 8 and 'a 'e 'i 'o 'u become
// ñ á é í ó ú, then each "9" is dropped and the character after it written in upper case
// (that character is not itself read as a marker; a "9" at the end is dropped).
platform::Text Deskodetu(std::u16string_view text);

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_NOTATION_H_
