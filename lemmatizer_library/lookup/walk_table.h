// The depth-first walk over an arc table (engine/arc_table.h) with the input on the lower
// side: the walk of standard networks, and of compacted networks whose blocks could be laid
// out as a table. The two differ only in star mode.
#ifndef ZZ_LEMMATIZER_LOOKUP_WALK_TABLE_H_
#define ZZ_LEMMATIZER_LOOKUP_WALK_TABLE_H_

#include "lemmatizer_library/engine/arc_table.h"

namespace fst {

// Walks `table` (a standard network's, made by MAKE_ARC_TABLE) from its start with the parsed
// input (ended by -1), depth first in arc order, delivering every accepting path to the
// lookup's callback (lookup_state.h); a final state delivers before its EPSILON arcs are
// tried. A symbol followed by the star symbol matches zero or more of it; the wildcard
// matches any arc whose upper side carries no blocking mark; in star mode an EPSILON arc with
// a blocking upper side is not taken, and an arc matching the symbol is followed past the
// symbol before it is followed in star mode. A state's arcs count against the lookup's budget
// of arc visits: those it scans, or in an indexed state those whose lower side is EPSILON or
// the input symbol. The walk stops the lookup at the path limit or when the budget is spent.
// The input is rewritten during a star expansion and restored before the walk returns.
void WALK_STANDARD_NET(const ARC_TABLE* table, LabelId* input);

// As WALK_STANDARD_NET, for the table of a compacted network (MAKE_COMPACTED_ARC_TABLE), with
// the rules of compacted networks in star mode: every EPSILON arc is taken, and a matching
// arc is followed in star mode before it is followed past the symbol.
void WALK_COMPACTED_TABLE(const ARC_TABLE* table, LabelId* input);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_WALK_TABLE_H_
