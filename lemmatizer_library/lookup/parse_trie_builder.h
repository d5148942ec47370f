// Builds the lookup's parse tries: one node per byte of every symbol name of a network's side,
// so that a word is cut into symbols by one table step per byte (parse_word.h).
#ifndef ZZ_LEMMATIZER_LOOKUP_PARSE_TRIE_BUILDER_H_
#define ZZ_LEMMATIZER_LOOKUP_PARSE_TRIE_BUILDER_H_

#include "lemmatizer_library/engine/alphabet.h"
#include "lemmatizer_library/engine/parse_trie.h"

namespace fst {

enum class Side { kUpper, kLower };

// Returns a new trie of the symbols on `side` of the labels of `alphabet`: an atomic label
// under its own name, a tuple label under its side symbol; EPSILON, OTHER and empty names are
// left out, and of two symbols with the same bytes the later id wins. When OTHER is in the
// alphabet, every byte 2 to 255 that begins no symbol, and every first byte that alone spells
// none, yields OTHER. A label list is worked on as a binary vector and converted back, so it
// comes out in ascending order of ids; no alphabet gives an empty trie. Extends the side
// tables first.
PARSE_TABLE* MAKE_PARSE_TRIE(ALPHABET* alphabet, Side side);

// Enters the symbol `id` under the low bytes of the characters of `name`.
void ADD_TO_PARSE_TRIE(PARSE_TABLE* root, const FatChar* name, LabelId id);

// Enters the wildcard "&" and the star "*" so that those bytes always yield them.
void ADD_LOOKUP_SYMBOLS(PARSE_TABLE* root);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_PARSE_TRIE_BUILDER_H_
