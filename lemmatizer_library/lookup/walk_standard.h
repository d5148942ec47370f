// The walk of a standard network (states and arcs in cells) with the input on the lower side.
#ifndef ZZ_LEMMATIZER_LOOKUP_WALK_STANDARD_H_
#define ZZ_LEMMATIZER_LOOKUP_WALK_STANDARD_H_

#include "lemmatizer_library/engine/network.h"

namespace fst {

// Walks from `state` with the parsed input from `input` (ended by -1) and the path so far
// ending at `path_end`, depth first in arc order, delivering every accepting path to the
// lookup's callback (lookup_state.h); a final state delivers before its EPSILON arcs are
// tried. A symbol followed by the star symbol matches zero or more of it; the wildcard
// matches any arc whose upper side carries no blocking mark; in star mode an EPSILON arc with
// a blocking upper side is not taken. Returns false when the path limit stopped the lookup.
// The input is rewritten during a star expansion and restored before the walk returns.
bool WALK_STANDARD(LabelId* input, const STATE* state, LabelId* path_end, bool star_mode);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_WALK_STANDARD_H_
