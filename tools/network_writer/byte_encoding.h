// Byte-level encodings of the network file (lemmatizer_library/reader/network_format.h):
// big-endian fixed-width integers, the signed variable-length number, strings of 16-bit
// characters, the arc header of standard networks, and the fields of compacted arc blocks.
// Every function appends to a byte vector. A non-negative number has bit 6 clear, so state
// numbers and byte counts use the same form.
#ifndef ZZ_TOOLS_NETWORK_WRITER_BYTE_ENCODING_H_
#define ZZ_TOOLS_NETWORK_WRITER_BYTE_ENCODING_H_

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace network_writer {

using Bytes = std::vector<uint8_t>;

// Raised when a description cannot be written (a value too large for its field, an
// inconsistent description); the message names what was wrong.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Appends `value` in 2, 3 or 4 bytes, most significant first. Requires it to fit.
void put_int16(Bytes& out, uint32_t value);
void put_int24(Bytes& out, uint32_t value);
void put_int32(Bytes& out, uint32_t value);

// Appends the variable-length number of `value` in as few bytes as it needs.
void put_number(Bytes& out, int64_t value);
// Returns how many bytes put_number writes for `value`.
size_t number_length(int64_t value);

// Appends a string: its length as a number, then each character high byte first.
void put_string(Bytes& out, std::u16string_view text);

// Appends the arc header of a standard network: the label index with its last-arc and
// destination-final bits.
void put_arc_header(Bytes& out, uint32_t label_index, bool last_arc, bool destination_final);

// Compacted blocks. `block` is the block itself, so block.size() is the offset from the
// block's start at which a field begins.

// Appends a number of 7-bit groups, most significant first, bit 7 announcing the next byte.
// `width` is the number of bytes to use (leading groups of 0 pad a small value); 0 means as
// few as the value needs. Raises WriteError when the value needs more than `width` bytes.
void put_block_number(Bytes& block, uint64_t value, size_t width = 0);
size_t block_number_length(uint64_t value);

// Appends the label field of a byte-coded arc: the label index with its destination-final
// and last-arc bits.
void put_block_label_field(Bytes& block, uint32_t label_index, bool destination_final,
                           bool last_arc);
size_t block_label_field_length(uint32_t label_index);

// Appends a destination of 1 to 4 bytes in the byte order that the field's offset in the
// block selects (network_format::fixed_destination_shifts). Raises WriteError when the value
// does not fit.
void put_fixed_destination(Bytes& block, uint32_t value, int width);

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_BYTE_ENCODING_H_
