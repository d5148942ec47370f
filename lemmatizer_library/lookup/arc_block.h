// Decodes the arcs of a compacted network's arc block, the byte block that stands in for the
// states and arcs of such a network. Every read is checked against the block's end, so no
// byte sequence from a file makes the walk read outside the block.
//
// Layout of the byte-coded blocks (types 0 to 4, told by the block's first byte):
//   state        [state number]  arc  arc ... arc(last)      the number only when names_matter
//   arc          label field, destination field
//   label field  first byte: bit 7 more bytes follow, bit 6 destination final, bit 5 last arc
//                of the state, bits 0-4 high part of the label index; each further byte adds
//                bits 0-6 (most significant first) and goes on while its bit 7 is set
//   destination  the destination state's position counted from the block's start:
//                type 0 a variable-length number, types 1 to 4 a number of that many bytes
// A variable-length number gives 7 bits a byte (bits 0-6), most significant first, bit 7
// announcing another byte: 0x81 0x05 is 133. A fixed-width number is read in a byte order
// that depends on where it starts (read_fixed_destination).
#ifndef ZZ_LEMMATIZER_LOOKUP_ARC_BLOCK_H_
#define ZZ_LEMMATIZER_LOOKUP_ARC_BLOCK_H_

#include <cstdint>

namespace fst {

// First bytes of the block types that are not byte-coded.
inline constexpr int kWordCodedBlock = 99;   // "c"
inline constexpr int kUnsupportedBlock = 100;  // "d"

// One decoded label field.
struct ArcLabelField {
  uint32_t label_index;
  bool destination_final;
  bool last_arc;
};

// Returns the `width`-byte number (1 to 4) that starts `offset` bytes into `block`, in the byte
// order that belongs to that offset. Requires offset + width within the block.
uint32_t read_fixed_destination(const uint8_t* block, uint32_t offset, int width);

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
