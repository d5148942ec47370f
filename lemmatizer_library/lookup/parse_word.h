// Cuts an 8-bit word into symbols by longest match over a parse trie (parse_trie_builder.h).
#ifndef ZZ_LEMMATIZER_LOOKUP_PARSE_WORD_H_
#define ZZ_LEMMATIZER_LOOKUP_PARSE_WORD_H_

#include "lemmatizer_library/engine/parse_trie.h"

namespace fst {

// Returns the symbol ids of `word`, ended by -1, in the process-wide parse record (valid until
// the next call; the walks may rewrite it while they run and restore it). From each position
// the longest symbol of the trie is taken; where none matches, one OTHER id stands for every
// byte that the failed walk examined, the byte it failed on included. The parse record is made
// with room for the word's length + 1 ids, at least 80, and grows to exactly that when a longer
// word comes. Out of memory is fatal ("MAKE_PARSE_RECORD", "PARSE_WORD").
LabelId* PARSE_WORD(const char* word, const PARSE_TABLE* root);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_PARSE_WORD_H_
