// Lookup records: the networks of one loaded network file made ready for lookups. The first
// network is the one that lookups walk; the parse tries cut words into its symbols.
#ifndef ZZ_LEMMATIZER_LOOKUP_LOOKUP_RECORD_H_
#define ZZ_LEMMATIZER_LOOKUP_LOOKUP_RECORD_H_

#include <cstdio>

#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/network_vector.h"

namespace fst {

struct LOOKUP_RECORD {
  NETWORK* net;             // the first network of the file; the only one walked
  NV* others;               // the further networks in file order, or null
  PARSE_TABLE* lower_trie;  // lower side: of the last further network, else of `net`
  PARSE_TABLE* upper_trie;  // upper side of `net`
};

// Reads the network file (READ_NETWORK_FILE), closes it, and returns BUILD_LOOKUP_RECORD of
// its networks. The file is closed also when reading fails.
LOOKUP_RECORD* MAKE_LOOKUP_RECORD(std::FILE* file);

// Returns a new record of `networks` (the networks of one file in file order), which it takes
// over, or null, after giving them back, when there is no network or a position is empty.
// Makes the range maps of the further networks while they are vectorized (after writing
// "WARNING: Transducer %d not vectorized, " " needs :VECTORIZE-N 1 property\n" on the error
// stream for the first that is not, it prepares no more), the two parse tries with "&" and
// "*" entered, and the blocking marks from the first network. A first network that no lookup
// can walk is refused with a fatal error: a tabular one ("Cannot look up a tabular network")
// and a compacted one whose block is word-coded ("Word-coded arc blocks are not supported"),
// whose destinations are memory addresses of another process. On any fatal error the
// networks are given back before it goes on.
LOOKUP_RECORD* BUILD_LOOKUP_RECORD(NV* networks);

// The parsed word of `word` over the record's lower trie (PARSE_WORD).
LabelId* PARSE_LOWER_WORD(const LOOKUP_RECORD* record, const char* word);

// The release of a loaded file: gives back the record's networks (release_loaded_file, which
// also gives up the states and arcs of every other loaded file) and the record, and makes the
// lookup forget the network it prepared last. Null is ignored.
void FREE_LOOKUP_RECORD(LOOKUP_RECORD* record);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_LOOKUP_RECORD_H_
