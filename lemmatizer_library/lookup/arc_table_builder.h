// Makes the arc table (engine/arc_table.h) that the lookup walks in place of a standard
// network's state and arc cells.
#ifndef ZZ_LEMMATIZER_LOOKUP_ARC_TABLE_BUILDER_H_
#define ZZ_LEMMATIZER_LOOKUP_ARC_TABLE_BUILDER_H_

#include "lemmatizer_library/engine/arc_table.h"
#include "lemmatizer_library/engine/network.h"

namespace fst {

// Returns the table of the states reachable from the start of the standard `network`, the
// start at position 0, each state's arcs in the order of its arc list, each arc final when
// its destination state is. Uses the states' `table_index` as scratch. Out of memory is
// fatal ("MAKE_ARC_TABLE").
ARC_TABLE* MAKE_ARC_TABLE(const NETWORK* network);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_ARC_TABLE_BUILDER_H_
