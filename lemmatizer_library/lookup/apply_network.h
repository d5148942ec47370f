// Applying a lookup record's first network to a parsed word, with the word on the lower side.
#ifndef ZZ_LEMMATIZER_LOOKUP_APPLY_NETWORK_H_
#define ZZ_LEMMATIZER_LOOKUP_APPLY_NETWORK_H_

#include <cstdint>

#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/lookup/lookup_state.h"

namespace fst {

// Prepares `network` for lookups unless it is the network prepared last: extends the side
// tables and, for a compacted network, runs PREPARE_COMPACTED; a standard network gets its
// arc table (MAKE_ARC_TABLE) unless it has one. A network whose preparation failed is not
// remembered, so its next lookup prepares it (and reports the failure) again.
void INITIALIZE_FOR_LOOKUP(NETWORK* network);

// Makes the lookup forget the network it prepared last; the release of a lookup record calls
// it, so a network later made in the same cell is prepared again.
void FORGET_PREPARED_NETWORK();

// Prepares `network` and walks it with `input` (ended by -1) on its lower side, delivering
// every accepting path to `callback` depth first in arc order, nothing merged. Returns the
// number of results that the callback counted (COUNT_RESULT); 0 at once without a callback.
// Requires a standard or a compacted network (the lookup record refuses tabular ones).
std::int32_t APPLY_LOWER_INPUT(LabelId* input, NETWORK* network, RESULT_CALLBACK callback);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_APPLY_NETWORK_H_
