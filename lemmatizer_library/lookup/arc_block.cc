// Bounds-checked decoding of byte-coded arc blocks.
#include "lemmatizer_library/lookup/arc_block.h"

#include "lemmatizer_library/reader/network_format.h"

namespace fst {
namespace {

using network_format::kBlockDestinationFinal;
using network_format::kBlockGroupBits;
using network_format::kBlockLabelBits;
using network_format::kBlockLastArc;
using network_format::kBlockMore;

// 2^32 is the first value that no longer fits in 32 bits, and it serves as the sticky "too large"
// mark.
constexpr uint64_t kTooLarge = uint64_t{1} << 32;

// Any value at or above 2^32 becomes 0xFFFFFFFF; for example, 2^32 + 5 reads as 0xFFFFFFFF, while
// 133 stays 133.
uint32_t clamp_to_32_bits(uint64_t value) {
  return value >= kTooLarge ? UINT32_MAX : static_cast<uint32_t>(value);
}

}  // namespace

// Each byte shifts the value left by seven bits and adds the byte's low group: a value of 1
// followed by a byte with group 5 and no more-bit gives (1 << 7) | 5 = 133.
bool ByteCodedBlock::read_continuation(uint32_t* position, bool more, uint64_t* value) const {
  while (more) {
    if (*position >= length_) return false;
    const uint8_t byte = block_[(*position)++];
    // Once the value no longer fits in 32 bits it stays "too large"; the remaining bytes are
    // still consumed so that the next item is found.
    *value = *value >= kTooLarge ? kTooLarge : (*value << 7) | (byte & kBlockGroupBits);
    more = (byte & kBlockMore) != 0;
  }
  return true;
}

bool ByteCodedBlock::skip_number(uint32_t* position) const {
  uint64_t ignored = 0;
  // Passing more as true forces at least one byte, so the whole number, including its first byte,
  // is read as continuation bytes.
  return read_continuation(position, true, &ignored);
}

bool ByteCodedBlock::read_label_field(uint32_t* position, ArcLabelField* field) const {
  if (*position >= length_) return false;
  // The first byte carries both the low bits of the label index and the two flags, and its own
  // more-bit decides whether continuation bytes follow.
  const uint8_t first = block_[(*position)++];
  uint64_t index = first & kBlockLabelBits;
  if (!read_continuation(position, (first & kBlockMore) != 0, &index)) return false;
  field->label_index = clamp_to_32_bits(index);
  field->destination_final = (first & kBlockDestinationFinal) != 0;
  field->last_arc = (first & kBlockLastArc) != 0;
  return true;
}

bool ByteCodedBlock::read_destination(uint32_t* position, uint32_t* destination) const {
  // A width of 0 means the destination is a variable-length number, read the same way as
  // skip_number reads one.
  if (destination_width_ == 0) {
    uint64_t value = 0;
    if (!read_continuation(position, true, &value)) return false;
    *destination = clamp_to_32_bits(value);
    return true;
  }
  // The position is checked first so that length_ - *position cannot wrap around; the fixed width
  // must then fit in the bytes that remain.
  if (*position >= length_ || length_ - *position < static_cast<uint32_t>(destination_width_)) {
    return false;
  }
  *destination =
      network_format::read_fixed_destination(block_ + *position, *position, destination_width_);
  *position += destination_width_;
  return true;
}

}  // namespace fst
