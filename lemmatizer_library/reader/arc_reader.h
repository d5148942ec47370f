// Reads the arcs of a network record in one of two encodings.
//
// Standard networks: states numbered in order of appearance from 0 (the start state), arcs
// depth first. Each arc is an arc header and a destination.
//   arc header, first byte: bit 6 always 1; bit 5 last arc of its source; bit 4 destination
//     final; bit 7 a continuation byte follows; bits 0-3 the high bits of the label index;
//     each continuation byte adds 7 bits, as in a number.
//   destination, by its first byte: bit 6 set: a new state with arcs, whose first arc header
//     this byte is (its subtree follows at once); else an unsigned number, the number of a
//     state already made or, when equal to the states made so far, a new state without arcs.
// After a state's last arc the reading goes back to the state being read before it.
//
// Compacted networks: a number (the start offset inside the block), a number (the block
// length), then the block raw; the walk of compacted networks reads the block.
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
