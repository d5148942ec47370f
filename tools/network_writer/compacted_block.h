// Encodes the states of a network as a compacted arc block.
//
// Byte 0 is the block type. States follow in depth-first order (standard_arcs.h), the start
// state first at offset 1; a state is the offset of its first byte. Byte-coded blocks
// (types 0 to 4): when names_matter is set a state begins with its depth-first number (a
// 7-bit-group number); then each arc is a label field (bit 6 destination final, bit 5 last
// arc) and the destination's offset: type 0 as a 7-bit-group number, types 1 to 4 in that
// many bytes in the byte order of the field's offset. Word-coded blocks ("c"): 6-byte arcs,
// a little-endian 16-bit word (label index << 2, bit 1 last arc, bit 0 destination final)
// and the destination's offset with its high 16 bits in the first two bytes and its low 16
// bits in the last two, each pair little-endian. A state without arcs is one arc whose label
// index is the number of labels, which ends a state's arcs for the walk.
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
