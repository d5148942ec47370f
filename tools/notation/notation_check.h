// Whether a word of a source is written in the lemmatizer notation (addin/core/notation.h), the
// only form in which the add-in looks words up in the dictionary and gets lemmas back.
#ifndef ZZ_TOOLS_NOTATION_NOTATION_CHECK_H_
#define ZZ_TOOLS_NOTATION_NOTATION_CHECK_H_

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// Returns nothing when the Windows-1252 text `word` is in the lemmatizer notation (it holds no
// capital letter and none of á é í ó ú ñ), otherwise the word as the notation writes it
// (Windows-1252): "Etxe" gives "9etxe".
std::optional<std::string> notation_of(std::string_view word);

}  // namespace tools

#endif  // ZZ_TOOLS_NOTATION_NOTATION_CHECK_H_
