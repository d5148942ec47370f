// Makes the arc table (engine/arc_table.h) that the lookup walks in place of a standard
// network's state and arc cells or of a compacted network's arc block.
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

// Returns the table of the states reachable from the start of the compacted `network`, whose
// byte-coded block (types 0 to 4, told by `block_type`) is read as WALK_COMPACTED reads it: a
// state is a position of the block, its arcs those read from there up to the one with the
// last-arc bit, a label index beyond `arc_labels` or a field that runs past the block, each
// arc final by its own bit; every position outside the block is one state without arcs. Null
// when the block's states overlap so much that the table would hold more than two slots a
// byte of the block. Out of memory is fatal ("MAKE_ARC_TABLE").
ARC_TABLE* MAKE_COMPACTED_ARC_TABLE(const NETWORK* network, int block_type);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_ARC_TABLE_BUILDER_H_
