// Encodes the states of a network as a compacted arc block, in the layouts of
// lemmatizer_library/reader/network_format.h.
//
// Byte 0 is the block type, then the padding (CompactedArcs::padding). States follow in
// depth-first order (standard_arcs.h), the start state first; a state is the offset of its
// first byte. In a byte-coded block with names_matter set a state begins with its depth-first
// number; type 0 destinations are widened from one byte until every offset fits. A state
// without arcs is one arc whose label index is the number of labels, which ends a state's
// arcs for the walk.
#ifndef ZZ_TOOLS_NETWORK_WRITER_COMPACTED_BLOCK_H_
#define ZZ_TOOLS_NETWORK_WRITER_COMPACTED_BLOCK_H_

#include <cstdint>

#include "tools/network_writer/byte_encoding.h"
#include "tools/network_writer/network_description.h"

namespace network_writer {

struct ArcBlock {
  Bytes bytes;
  int64_t start_offset = 1;
};

// Returns the block of `network` as `compacted` asks (types 0 to 4 and "c" from the states;
// any other type is the type byte and the payload). Raises WriteError when an offset or a
// label index does not fit its field, or as depth_first_order does.
ArcBlock encode_arc_block(const Network& network, const CompactedArcs& compacted);

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_COMPACTED_BLOCK_H_
