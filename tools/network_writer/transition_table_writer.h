// Writes the transition table that follows the record of a tabular network. Unlike the rest
// of the file, every integer is little-endian:
//
//   offset  width  field
//   0       4      form flags (bit 0: four arrays, else seven)
//   4       24     slots and columns the reader fills in: written as 0
//   28      4      transition count A
//   32      4      not read: 0
//   36      4      state count S
//   40      4      count N of the extra arrays
//   44      32     array slots: 0
//   76             alphabet: a 16-bit count, then per label a 16-bit kind and its names,
//                  each 8-bit text ended by a 0 byte (one name for kind 1, two for a pair)
//   then the arrays: S x 4, S x 4, A x 2 bytes, and A x 4 (four arrays) or
//                    A x 4, A x 4, N x 2, N x 4 (seven arrays)
#ifndef ZZ_TOOLS_NETWORK_WRITER_TRANSITION_TABLE_WRITER_H_
#define ZZ_TOOLS_NETWORK_WRITER_TRANSITION_TABLE_WRITER_H_

#include "tools/network_writer/byte_encoding.h"
#include "tools/network_writer/network_description.h"

namespace network_writer {

// Appends the table. Raises WriteError when the array sizes disagree with each other or with
// the layout, or when a name holds a 0 byte.
void write_transition_table(Bytes& out, const TransitionTable& table);

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_TRANSITION_TABLE_WRITER_H_
