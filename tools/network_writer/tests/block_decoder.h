// Decodes compacted arc blocks as the walk of compacted networks reads them, so that tests
// can check what the writer lays out.
#ifndef ZZ_TOOLS_NETWORK_WRITER_TESTS_BLOCK_DECODER_H_
#define ZZ_TOOLS_NETWORK_WRITER_TESTS_BLOCK_DECODER_H_

#include <cstdint>
#include <vector>

#include "tools/network_writer/byte_encoding.h"

namespace network_writer {

// The value of a fixed-width destination field of `width` bytes at `offset`.
inline uint32_t read_destination(const Bytes& block, size_t offset, int width) {
  // Byte order depends on where the field starts: at an odd offset a 2-byte field is high byte
  // first, at an even offset low byte first; 4-byte fields have three layouts, chosen by offset
  // modulo 4, so at offset 3 the bytes 01 03 02 04 give 0x01020304.
  const uint32_t b0 = block.at(offset);
  const uint32_t b1 = width > 1 ? block.at(offset + 1) : 0;
  const uint32_t b2 = width > 2 ? block.at(offset + 2) : 0;
  const uint32_t b3 = width > 3 ? block.at(offset + 3) : 0;
  const bool odd = offset % 2 == 1;
  switch (width) {
    case 1: return b0;
    case 2: return odd ? b0 * 256 + b1 : b1 * 256 + b0;
    case 3: return odd ? b0 * 65536 + b2 * 256 + b1 : b1 * 65536 + b0 * 256 + b2;
    default:
      if (odd) return b0 << 24 | b2 << 16 | b1 << 8 | b3;
      if (offset % 4 == 2) return b1 << 24 | b0 << 16 | b3 << 8 | b2;
      return b3 << 24 | b2 << 16 | b1 << 8 | b0;
  }
}

// Seven value bits per byte, high group first, with 0x80 on every byte but the last; 0x81 0x00
// gives 128.
inline uint64_t read_block_number(const Bytes& block, size_t& position) {
  uint64_t value = 0;
  uint8_t byte = 0;
  do {
    byte = block.at(position++);
    value = value << 7 | (byte & 0x7F);
  } while (byte & 0x80);
  return value;
}

struct DecodedArc {
  uint32_t label = 0;
  bool final = false;
  uint64_t destination = 0;
};

struct DecodedState {
  uint64_t number = 0;  // names_matter only
  std::vector<DecodedArc> arcs;
  bool ended_by_label_count = false;  // reading stopped at a label index >= label_count
};

// Reads the state at `position` of a block of type 0 to 4 or "c".
inline DecodedState decode_state(const Bytes& block, size_t position, bool names_matter,
                                 uint32_t label_count) {
  DecodedState state;
  // The first byte is the block type, which for types 1 to 4 is also the width of each destination
  // field.
  const uint8_t type = block.at(0);
  if (type == 'c') {
    for (;; position += 6) {
      // A word-coded arc is 6 bytes: a little-endian signed word holding label << 2, last (bit 1)
      // and final (bit 0), then the destination's high and low halves, each little-endian.
      const int16_t word = static_cast<int16_t>(block.at(position) | block.at(position + 1) << 8);
      const uint32_t high = block.at(position + 2) | block.at(position + 3) << 8;
      const uint32_t low = block.at(position + 4) | block.at(position + 5) << 8;
      if (word >> 2 >= static_cast<int32_t>(label_count)) {
        state.ended_by_label_count = true;
        return state;
      }
      state.arcs.push_back({static_cast<uint32_t>(word >> 2), (word & 1) != 0, high << 16 | low});
      if (word & 2) return state;
    }
  }
  if (names_matter) state.number = read_block_number(block, position);
  for (;;) {
    // The first byte holds final (0x40), last (0x20) and five label bits, and while 0x80 is set
    // each further byte adds seven bits, so 0xA0 0x20 is a last arc with label 32.
    uint8_t byte = block.at(position++);
    const bool final = byte & 0x40;
    const bool last = byte & 0x20;
    uint32_t label = byte & 0x1F;
    while (byte & 0x80) {
      byte = block.at(position++);
      label = label << 7 | (byte & 0x7F);
    }
    // A label at or past the label count closes a state with no arcs, and no destination follows;
    // with 3 labels, 0x23 is such a label.
    if (label >= label_count) {
      state.ended_by_label_count = true;
      return state;
    }
    uint64_t destination = 0;
    if (type == 0) {
      destination = read_block_number(block, position);
    } else {
      destination = read_destination(block, position, type);
      position += type;
    }
    state.arcs.push_back({label, final, destination});
    if (last) return state;
  }
}

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_TESTS_BLOCK_DECODER_H_
