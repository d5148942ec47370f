// Decodes the arcs of a compacted network's byte-coded arc block (block types 0 to 4), the byte
// block that stands in for the states and arcs of such a network; the layout is that of
// lemmatizer_library/reader/network_format.h. Every read is checked against the block's end,
// so no byte sequence from a file makes the walk read outside the block.
#ifndef ZZ_LEMMATIZER_LOOKUP_ARC_BLOCK_H_
#define ZZ_LEMMATIZER_LOOKUP_ARC_BLOCK_H_

#include <cstdint>

namespace fst {

// One decoded label field.
struct ArcLabelField {
  uint32_t label_index;
  bool destination_final;
  bool last_arc;
};

// A byte-coded block with its destination width (0: variable-length).
class ByteCodedBlock {
 public:
  ByteCodedBlock(const uint8_t* block, uint32_t length, int destination_width)
      : block_(block), length_(length), destination_width_(destination_width) {}

  // Each reader starts at *position and, on success, moves it past what it read; it returns
  // false, leaving *position unspecified, when the item runs past the block's end. Numbers too
  // large for 32 bits read as 0xFFFFFFFF, which names no position and no label.
  bool skip_number(uint32_t* position) const;
  bool read_label_field(uint32_t* position, ArcLabelField* field) const;
  bool read_destination(uint32_t* position, uint32_t* destination) const;

 private:
  // Adds the 7-bit groups of continuation bytes to *value while the previous byte's bit 7 was
  // set; `more` is that bit of the byte before the first one read here.
  bool read_continuation(uint32_t* position, bool more, uint64_t* value) const;

  const uint8_t* block_;
  uint32_t length_;
  int destination_width_;
};

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_ARC_BLOCK_H_
