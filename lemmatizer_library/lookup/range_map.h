// Range maps: for every symbol of one side of a network, the labels whose side it is. They are
// made for the further networks of a file that are vectorized; lookups do not read them.
#ifndef ZZ_LEMMATIZER_LOOKUP_RANGE_MAP_H_
#define ZZ_LEMMATIZER_LOOKUP_RANGE_MAP_H_

#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/lookup/parse_trie_builder.h"

namespace fst {

// Whether the network's start state carries the vectorized bit; only a standard network with a
// start state can.
bool is_vectorized(const NETWORK* network);

// Makes the range map of `side` of the network's `labels` and keeps it in `lower_range_map` or
// `upper_range_map`, with its length in `range_map_length`: one entry per id up to the highest
// label id (and at least up to OTHER); the entry of each symbol holds the labels whose side it
// is, in the order of `labels`, and OTHER always has an entry (itself alone when no label
// names it). Extends the side tables first. Out of memory is fatal ("GET_RANGE_MAP",
// "SET_RANGE").
void GET_RANGE_MAP(NETWORK* network, Side side);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_RANGE_MAP_H_
