// Reads the arcs of a network record in one of the two encodings of network_format.h.
//
// Standard networks: states numbered in order of appearance from 0 (the start state), arcs
// depth first, each an arc header and a destination. A destination that is a new state with
// arcs is the header of that state's first arc, and its subtree follows at once; after a
// state's last arc the reading goes back to the state being read before it.
//
// Compacted networks: the start offset, the block length, then the block raw; the walk of
// compacted networks reads the block.
#ifndef ZZ_LEMMATIZER_READER_ARC_READER_H_
#define ZZ_LEMMATIZER_READER_ARC_READER_H_

#include <cstdint>

#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/reader/network_stream.h"

namespace fst {

// Reads the start state and the standard arcs and states of a record of `state_count` states
// and `arc_count` arcs; on return the lookahead is the first byte after them. Returns false,
// after the warning "arc count mismatch" or "state count mismatch", when the record failed.
// Fatal in "get_arc": "Arc header expected", "Label index out of range", "no state at loc",
// "More states than the state count", "State number out of range".
bool GET_ARCS_AND_STATES(NetworkStream& stream, NETWORK* network, std::int32_t state_count,
                         std::int32_t arc_count);

// Reads the compacted arc block into the network. Fatal in "GET_ARC_BLOCK": a start offset
// outside the block ("Start offset outside the arc block"; a block holds at least its start),
// a block that the file cuts short ("Read error").
void GET_ARC_BLOCK(NetworkStream& stream, NETWORK* network);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_READER_ARC_READER_H_
