// Bounds-checked decoding of byte-coded arc blocks; the layout is described in arc_block.h.
#include "lemmatizer_library/lookup/arc_block.h"

namespace fst {
namespace {

constexpr uint64_t kTooLarge = uint64_t{1} << 32;

uint32_t clamp_to_32_bits(uint64_t value) {
  return value >= kTooLarge ? UINT32_MAX : static_cast<uint32_t>(value);
}

}  // namespace

uint32_t read_fixed_destination(const uint8_t* block, uint32_t offset, int width) {
  const uint8_t* b = block + offset;
  switch (width) {
    case 1:
      return b[0];
    case 2:
      return offset % 2 == 1 ? b[0] * 256u + b[1] : b[1] * 256u + b[0];
    case 3:
      return offset % 2 == 1 ? b[0] * 65536u + b[2] * 256u + b[1]
                             : b[1] * 65536u + b[0] * 256u + b[2];
    default:
      if (offset % 2 == 1) {
        return (uint32_t{b[0]} << 24) | (uint32_t{b[2]} << 16) | (uint32_t{b[1]} << 8) | b[3];
      }
      if (offset % 4 == 2) {
        return (uint32_t{b[1]} << 24) | (uint32_t{b[0]} << 16) | (uint32_t{b[3]} << 8) | b[2];
      }
      return (uint32_t{b[3]} << 24) | (uint32_t{b[2]} << 16) | (uint32_t{b[1]} << 8) | b[0];
  }
}

bool ByteCodedBlock::read_continuation(uint32_t* position, bool more, uint64_t* value) const {
  while (more) {
    if (*position >= length_) return false;
    const uint8_t byte = block_[(*position)++];
    // Once the value no longer fits in 32 bits it stays "too large"; the remaining bytes are
    // still consumed so that the next item is found.
    *value = *value >= kTooLarge ? kTooLarge : (*value << 7) | (byte & 0x7F);
    more = (byte & 0x80) != 0;
  }
  return true;
}

bool ByteCodedBlock::skip_number(uint32_t* position) const {
  uint64_t ignored = 0;
  return read_continuation(position, true, &ignored);
}

bool ByteCodedBlock::read_label_field(uint32_t* position, ArcLabelField* field) const {
  if (*position >= length_) return false;
  const uint8_t first = block_[(*position)++];
  uint64_t index = first & 0x1F;
  if (!read_continuation(position, (first & 0x80) != 0, &index)) return false;
  field->label_index = clamp_to_32_bits(index);
  field->destination_final = (first & 0x40) != 0;
  field->last_arc = (first & 0x20) != 0;
  return true;
}

bool ByteCodedBlock::read_destination(uint32_t* position, uint32_t* destination) const {
  if (destination_width_ == 0) {
    uint64_t value = 0;
    if (!read_continuation(position, true, &value)) return false;
    *destination = clamp_to_32_bits(value);
    return true;
  }
  if (*position >= length_ || length_ - *position < static_cast<uint32_t>(destination_width_)) {
    return false;
  }
  *destination = read_fixed_destination(block_, *position, destination_width_);
  *position += destination_width_;
  return true;
}

}  // namespace fst
