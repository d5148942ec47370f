// The blocking marks: which symbols the wildcard input symbol "&" may not match.
#ifndef ZZ_LEMMATIZER_LOOKUP_BLOCKING_SYMBOLS_H_
#define ZZ_LEMMATIZER_LOOKUP_BLOCKING_SYMBOLS_H_

#include "lemmatizer_library/engine/network.h"

namespace fst {

// Clears the blocking mark of every label, then marks the symbols named by the network's
// property "BLOCKING-SYMBOLS" when it is a sequence of strings, else the 18 default symbols
// "0" to "9", "#", "<", ">", "'", ".", "(", ")", "/". A name of no label, or of EPSILON,
// marks nothing. The marks hold for every lookup until the next call.
void SET_BLOCKING_SYMBOLS(const NETWORK* network);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_BLOCKING_SYMBOLS_H_
