// Byte-level encodings of the network file, laid out as network_format.h describes them.
#include "tools/network_writer/byte_encoding.h"

#include <string>

#include "lemmatizer_library/reader/network_format.h"

namespace network_writer {
namespace {

std::string bytes_text(size_t count) {
  // "1 byte" but "2 bytes".
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

void put_fixed(Bytes& out, uint64_t value, int width) {
  // Width 4 is not range-checked here. put_int16(70000) throws because 70000 >> 16 is 1: "value
  // 70000 does not fit in 2 bytes".
  if (width < 4 && value >> (8 * width) != 0) {
    throw WriteError("value " + std::to_string(value) + " does not fit in " +
                     bytes_text(static_cast<size_t>(width)));
  }
  // Most significant byte first: 0x012345 in width 3 gives 01 23 45.
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
    out.push_back(static_cast<uint8_t>(value >> shift));
  }
}

// Number of 7-bit continuation groups needed after a first byte holding `first_bits` bits.
size_t continuation_count(uint64_t value, int first_bits) {
  size_t count = 0;
  while (first_bits + 7 * count < 64 && value >> (first_bits + 7 * count) != 0) ++count;
  return count;
}

// Writes `value` as a first byte carrying `flags` and the top `first_bits` bits, then
// `continuations` bytes of 7 bits; bit 7 of every byte but the last announces the next.
void put_groups(Bytes& out, uint64_t value, uint8_t flags, int first_bits, size_t continuations) {
  // For first_bits 6 the mask is 0x3F.
  const uint8_t top_mask = static_cast<uint8_t>((1u << first_bits) - 1);
  // The first byte holds the bits above all the continuation groups. For 100 with one continuation
  // that is 100 >> 7 = 0, and the continuation carries the low seven bits.
  uint8_t first = flags | static_cast<uint8_t>((value >> (7 * continuations)) & top_mask);
  if (continuations > 0) first |= network_format::kNumberMore;
  out.push_back(first);
  // i-- > 0 runs i from continuations - 1 down to 0, so groups go out most significant first and
  // only the last lacks the more bit.
  for (size_t i = continuations; i-- > 0;) {
    uint8_t group = static_cast<uint8_t>((value >> (7 * i)) & network_format::kNumberGroupBits);
    if (i > 0) group |= network_format::kNumberMore;
    out.push_back(group);
  }
}

uint64_t magnitude(int64_t value) {
  // Negating in unsigned arithmetic gives the minimum int64_t the magnitude 2^63 without overflow.
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

void put_int16(Bytes& out, uint32_t value) { put_fixed(out, value, 2); }
void put_int24(Bytes& out, uint32_t value) { put_fixed(out, value, 3); }
void put_int32(Bytes& out, uint32_t value) { put_fixed(out, value, 4); }

void put_number(Bytes& out, int64_t value) {
  const uint64_t m = magnitude(value);
  // The sign is a flag bit and the magnitude is stored. number_length counts with the same
  // continuation_count, so the two agree.
  put_groups(out, m, value < 0 ? network_format::kNumberNegative : 0, 6, continuation_count(m, 6));
}

size_t number_length(int64_t value) { return 1 + continuation_count(magnitude(value), 6); }

void put_string(Bytes& out, std::u16string_view text) {
  // The length counts 16-bit units, not characters; each unit takes two bytes, high byte first.
  put_number(out, static_cast<int64_t>(text.size()));
  for (char16_t c : text) {
    out.push_back(static_cast<uint8_t>(c >> 8));
    out.push_back(static_cast<uint8_t>(c & 0xFF));
  }
}

void put_arc_header(Bytes& out, uint32_t label_index, bool last_arc, bool destination_final) {
  uint8_t flags = network_format::kArcHeaderMark;
  if (last_arc) flags |= network_format::kArcLast;
  if (destination_final) flags |= network_format::kArcDestinationFinal;
  // The first byte has 4 bits for the index, so index 15 fits in one byte and 16 needs a
  // continuation.
  put_groups(out, label_index, flags, 4, continuation_count(label_index, 4));
}

void put_block_number(Bytes& block, uint64_t value, size_t width) {
  // A width above the need pads with zero groups, since put_groups writes width - 1 continuations.
  // Value 5 in width 3 gives two leading zero groups, each with the more bit set, then 5.
  const size_t needed = block_number_length(value);
  if (width == 0) width = needed;
  if (needed > width) {
    throw WriteError("block number " + std::to_string(value) + " does not fit in " +
                     bytes_text(static_cast<size_t>(width)));
  }
  put_groups(block, value, 0x00, 7, width - 1);
}

size_t block_number_length(uint64_t value) { return 1 + continuation_count(value, 7); }

void put_block_label_field(Bytes& block, uint32_t label_index, bool destination_final,
                           bool last_arc) {
  uint8_t flags = 0;
  if (destination_final) flags |= network_format::kBlockDestinationFinal;
  if (last_arc) flags |= network_format::kBlockLastArc;
  // The first byte has 5 bits for the index, so block_label_field_length counts continuations from
  // 5 bits as well.
  put_groups(block, label_index, flags, 5, continuation_count(label_index, 5));
}

size_t block_label_field_length(uint32_t label_index) {
  return 1 + continuation_count(label_index, 5);
}

void put_fixed_destination(Bytes& block, uint32_t value, int width) {
  // Unlike put_fixed, the width itself is validated here.
  if (width < 1 || width > 4) throw WriteError("destination width must be 1 to 4");
  if (width < 4 && value >> (8 * width) != 0) {
    throw WriteError("destination " + std::to_string(value) + " does not fit in " +
                     bytes_text(static_cast<size_t>(width)));
  }
  // The block is grown first so the field's bytes exist. Their offset from the block's start is
  // passed on because it selects the byte order.
  const std::size_t offset = block.size();
  block.resize(offset + static_cast<std::size_t>(width));
  network_format::write_fixed_destination(block.data() + offset, static_cast<uint32_t>(offset),
                                          width, value);
}

}  // namespace network_writer
