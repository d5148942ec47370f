// The walk of a compacted network, whose arcs are one byte block decoded as the walk meets
// them (the block types and layouts are in lemmatizer_library/reader/network_format.h). It
// runs inside the lookup: same parsed input, path buffer, limit and callback as the walk of
// standard networks (lookup_state.h).
//
// Byte-coded blocks are walked; the unsupported type ("d") is known and delivers nothing. A
// word-coded block ("c") holds memory addresses of the process that wrote it; the lookup
// record refuses it at load, so here it is an unknown first byte like any other.
#ifndef ZZ_LEMMATIZER_LOOKUP_WALK_COMPACTED_H_
#define ZZ_LEMMATIZER_LOOKUP_WALK_COMPACTED_H_

#include <cstdint>

#include "lemmatizer_library/engine/network.h"

namespace fst {

// Makes `network` the compacted network that WALK_COMPACTED_NET walks: keeps its block, start
// position, `arc_labels` and names_matter flag and chooses the decoders by the block type. A
// byte-coded block gets its arc table (MAKE_COMPACTED_ARC_TABLE) unless it has one. An
// unknown first byte is fatal ("Bad first byte", "INIT_COMPACT_NET_GLOBALS", the byte), as is
// an empty block ("Empty arc block"). Requires the side tables to cover `arc_labels`.
void PREPARE_COMPACTED(NETWORK* network);

// Walks the prepared network from its start with the parsed input, delivering each accepting
// path to the lookup's callback: over its arc table (WALK_COMPACTED_TABLE), or over the bytes
// of a block that could not be laid out as one (WALK_COMPACTED), with the same results. Type
// "d" writes "Sorry.  That kind of compression isn't supported by this lookup.\n" on the
// standard output stream and delivers nothing.
void WALK_COMPACTED_NET(LabelId* input);

// Walks from the state at `state_position` of the block, reached final or not (`final`), as
// WALK_STANDARD does for standard networks, except that in star mode every EPSILON arc is
// taken and a matching arc is followed in star mode before it is followed past the symbol.
// A position or an arc that lies outside the block ends the reading of that state, as does a
// label index beyond `arc_labels`. Every arc read counts against the lookup's budget of arc
// visits. Returns false when the path limit or the budget stopped the lookup.
bool WALK_COMPACTED(LabelId* input, std::uint32_t state_position, LabelId* path_end, bool star_mode,
                    bool final);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_WALK_COMPACTED_H_
