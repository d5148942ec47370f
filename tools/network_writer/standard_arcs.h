// Writes the arcs and states of a standard network depth first, as the reader rebuilds them.
//
// The start state is state 0. Each arc is an arc header (label index, last-arc and
// destination-final bits) followed by its destination in one of three forms: a state not yet
// numbered that has arcs gets the next number and its arcs follow at once (the header of its
// first arc stands in place of a destination); a state not yet numbered without arcs gets
// the next number, written as a number; a state already numbered is written as its number.
// After the last arc of a state, the arcs of the state entered before it continue.
#ifndef ZZ_TOOLS_NETWORK_WRITER_STANDARD_ARCS_H_
#define ZZ_TOOLS_NETWORK_WRITER_STANDARD_ARCS_H_

#include <cstdint>
#include <vector>

#include "tools/network_writer/byte_encoding.h"
#include "tools/network_writer/network_description.h"

namespace network_writer {

// Returns the network's state indexes in the order in which the reader numbers them: entry n
// is the index of the state that gets number n. Raises WriteError when an arc leads to no
// state or a state cannot be reached from the start state.
std::vector<int32_t> depth_first_order(const Network& network);

// Appends the arcs of the network depth first; nothing when it has no arcs. Raises WriteError
// as depth_first_order does.
void write_standard_arcs(Bytes& out, const Network& network);

// Returns the number of arcs of all states.
int64_t arc_count(const Network& network);

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_STANDARD_ARCS_H_
