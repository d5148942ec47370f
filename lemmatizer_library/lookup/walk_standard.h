// The walk of a standard network with the input on the lower side, over the network's arc
// table (engine/arc_table.h), which lays its states and arcs out in their order.
#ifndef ZZ_LEMMATIZER_LOOKUP_WALK_STANDARD_H_
#define ZZ_LEMMATIZER_LOOKUP_WALK_STANDARD_H_

#include <cstdint>

#include "lemmatizer_library/engine/arc_table.h"

namespace fst {

// Walks `table` (a standard network's, made by MAKE_ARC_TABLE) from its start with the parsed
// input (ended by -1), delivering each accepting path to the lookup's callback.
void WALK_STANDARD_NET(const ARC_TABLE* table, LabelId* input);

// Walks from the state whose head is at slot `state` of the table being walked, with the parsed input from
// `input` and the path so far ending at `path_end`, depth first in arc order, delivering every
// accepting path to the lookup's callback (lookup_state.h); a final state (`final`) delivers
// before its EPSILON arcs are tried. A symbol followed by the star symbol matches zero or
// more of it; the wildcard matches any arc whose upper side carries no blocking mark; in star
// mode an EPSILON arc with a blocking upper side is not taken. A state's arcs count against
// the lookup's budget of arc visits: those it scans, or in an indexed state those whose lower
// side is EPSILON or the input symbol. Returns false when the path limit or the budget
// stopped the lookup. The input is rewritten during a star expansion and restored before the
// walk returns.
bool WALK_STANDARD(LabelId* input, std::uint32_t state, bool final, LabelId* path_end,
                   bool star_mode);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_WALK_STANDARD_H_
