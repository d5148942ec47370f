// The candidate words of a lookup, taken from the word processor's selection: the word at the
// cursor and, next to a hyphen, the hyphenated compound it forms with its neighbour; or, for a
// real selection, its whole text.
#ifndef ZZ_ADDIN_POPUP_CANDIDATE_WORDS_H_
#define ZZ_ADDIN_POPUP_CANDIDATE_WORDS_H_

#include <vector>

#include "platform/text/text.h"
#include "platform/word/application.h"

namespace addin {

// Returns one or two candidates, each trimmed of leading and trailing spaces.
// At an insertion point: the first word of the selection (when the cursor stands before a
// paragraph mark, the word before it, which is selected in the document first); then, when a
// word that is exactly "-" follows the cursor word within its sentence, the compound of the
// words around that hyphen; then, when such a hyphen precedes the selection's first word within
// its sentence, the compound with the preceding word instead. A real selection gives its text
// alone. The host's failures pass on (91 when no word stands before a paragraph mark).
std::vector<platform::Text> candidate_words(platform::word::Application& word);

}  // namespace addin

#endif  // ZZ_ADDIN_POPUP_CANDIDATE_WORDS_H_
