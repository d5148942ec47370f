// The network file format, described once for the reader (this folder), the walk of compacted
// blocks (lookup/), the writer (tools/network_writer) and their tests.
//
// Byte order. Every multi-byte integer outside a transition table is big-endian (most
// significant byte first); transition tables are little-endian; the fixed-width destinations
// of compacted blocks mix the orders by their offset (below).
//
// Header, 20 fixed bytes and two texts:
//
//   offset  size  meaning
//   0       4     file length; 0 is refused
//   4       1     file type: 8 standard networks, 101 compacted ones (not checked)
//   5       1     version
//   6       1     copyright location: offset of the copyright text, or 0 for none; else > 20
//   7       4     date: seconds since 1 January 1900 00:00 GMT, modulo 2^32 (kLatestDate)
//   11      2     header length: bytes up to the end of the two texts, >= 20
//   13      3     network count
//   16      4     reserved: 0
//   20      ...   date text, then (at the copyright location) the copyright text, each 8-bit
//                 text padded with 0 bytes to an even length
//
// Then one network record per network, each of these items in order:
//
//   state count     number, at least 1 (below 1: the record is this number alone)
//   arc count       number
//   flags           number of stored flag bits (stored_flag below)
//   property count  number, then that many (string name, object value) pairs
//   label alphabet  a sequence of atoms (atom index 2 onwards; 0 is EPSILON, 1 OTHER), the
//                   label count, the arity, then per label `arity` atom indexes (-1 OTHER)
//   arcs            standard arcs, or the compacted block: start offset (number), block
//                   length (number), then the block's bytes
//   byte count      unsigned number: the bytes of the whole record including itself
// A tabular network's transition table follows its record, outside its byte count.
//
// Number (signed, variable length), most significant part first:
//
//   byte          bits   meaning
//   first         7      kNumberMore: a continuation byte follows
//   first         6      kNumberNegative: the number is negative
//   first         0-5    kNumberFirstBits: the top bits of the magnitude
//   continuation  7      kNumberMore: another continuation byte follows
//   continuation  0-6    kNumberGroupBits: the next 7 bits of the magnitude
//
// Worked example: 200 is 1 * 128 + 72, so the first byte holds the top bits 1 and bit 7 (0x81)
// and the continuation byte holds 72 (0x48): 200 is "81 48", -200 is "C1 48", 5 is "05", -5
// "45", 64 "80 40". An unsigned number (a destination, the byte count) has the same form with
// bit 6 ignored. A string is a number n and n 16-bit characters, high byte first.
//
// Standard arcs, depth first from the start state (state 0); none when the arc count is 0
// or less. Each arc is an arc header and a destination:
//
//   arc header, first byte  bit 6 kArcHeaderMark (always 1), bit 5 kArcLast (last arc of its
//                           source), bit 4 kArcDestinationFinal, bit 7 kNumberMore,
//                           bits 0-3 kArcLabelBits (top of the label index); continuation
//                           bytes as in a number
//   destination             a byte with bit 6 set: a new state with arcs, whose first arc
//                           header is this byte; else an unsigned number: a state already
//                           numbered, or, equal to the count of states so far, a new state
//                           without arcs
//
// Compacted block: its first byte is the block type (kWordCodedBlock, kUnsupportedBlock, or
// 0 to 4 byte-coded, the digit being the destination width, 0 variable). A byte-coded state
// is the offset of its first arc (a state number before it when names matter), then its arcs:
//
//   label field, first byte  bit 7 kBlockMore, bit 6 kBlockDestinationFinal, bit 5
//                            kBlockLastArc, bits 0-4 kBlockLabelBits (top of the label
//                            index); each continuation byte 7 more bits, bit 7 another
//   destination              the destination state's offset from the block's start: type 0
//                            a block number (7 bits a byte, bit 7 another: "81 05" is 133),
//                            types 1 to 4 a fixed-width number (fixed_destination_shifts)
//
// A word-coded arc is 6 bytes: a 16-bit little-endian word (label index << 2, bit 1 last arc,
// bit 0 destination final) and the destination's high then low 16 bits, each little-endian:
// label index 3, last arc, destination 0x00010203 is "0E 00 01 00 03 02".
#ifndef ZZ_LEMMATIZER_READER_NETWORK_FORMAT_H_
#define ZZ_LEMMATIZER_READER_NETWORK_FORMAT_H_

#include <array>
#include <cstdint>

namespace network_format {

inline constexpr std::uint32_t kHeaderFixedBytes = 20;
// The header's date counts from 1900; calendar time from 1970.
inline constexpr std::int64_t kSecondsFrom1900To1970 = 2208988800;
// The last date the header's field holds: 7 February 2036 06:28:15 GMT, in seconds since 1970.
inline constexpr std::int64_t kLatestDate = (std::int64_t{1} << 32) - 1 - kSecondsFrom1900To1970;
static_assert(kLatestDate == 2085978495);

inline constexpr std::uint8_t kNumberMore = 0x80;
inline constexpr std::uint8_t kNumberNegative = 0x40;
inline constexpr std::uint8_t kNumberFirstBits = 0x3F;
inline constexpr std::uint8_t kNumberGroupBits = 0x7F;

inline constexpr std::uint8_t kArcHeaderMark = 0x40;
inline constexpr std::uint8_t kArcLast = 0x20;
inline constexpr std::uint8_t kArcDestinationFinal = 0x10;
inline constexpr std::uint8_t kArcLabelBits = 0x0F;

// Stored flag bits of a network record (bit 0 the lowest of the flags number); bits 12 and
// above are ignored.
namespace stored_flag {
inline constexpr std::uint32_t kDeterministic = 1u << 0;
inline constexpr std::uint32_t kPruned = 1u << 1;
inline constexpr std::uint32_t kCompleted = 1u << 2;
inline constexpr std::uint32_t kMinimized = 1u << 3;
inline constexpr std::uint32_t kEpsilonFree = 1u << 4;
inline constexpr std::uint32_t kLoopFree = 1u << 5;
inline constexpr std::uint32_t kBit7 = 1u << 6;
inline constexpr std::uint32_t kClosedSigma = 1u << 7;
inline constexpr std::uint32_t kStartFinal = 1u << 8;
inline constexpr std::uint32_t kCompacted = 1u << 9;
inline constexpr std::uint32_t kNamesMatter = 1u << 10;
inline constexpr std::uint32_t kTabular = 1u << 11;
}  // namespace stored_flag

// Block types: 0 to kLargestByteCodedBlock byte-coded, each type the width of its fixed
// destinations (0 variable-length ones).
inline constexpr std::uint8_t kLargestByteCodedBlock = 4;
inline constexpr std::uint8_t kWordCodedBlock = 'c';    // 99: holds memory addresses
inline constexpr std::uint8_t kUnsupportedBlock = 'd';  // 100

inline constexpr std::uint8_t kBlockMore = 0x80;
inline constexpr std::uint8_t kBlockDestinationFinal = 0x40;
inline constexpr std::uint8_t kBlockLastArc = 0x20;
inline constexpr std::uint8_t kBlockLabelBits = 0x1F;
inline constexpr std::uint8_t kBlockGroupBits = 0x7F;

// A word-coded arc: a 16-bit little-endian word, the label index shifted left by
// kWordLabelShift with kWordLastArc and kWordDestinationFinal, then the destination with
// its byte i at bit kWordDestinationShifts[i]. The word is read signed, so label indexes
// above kLargestWordLabel do not fit.
inline constexpr int kWordArcBytes = 6;
inline constexpr int kWordLabelShift = 2;
inline constexpr std::uint16_t kWordLastArc = 0x2;
inline constexpr std::uint16_t kWordDestinationFinal = 0x1;
inline constexpr std::int32_t kLargestWordLabel = 0x7FFF >> kWordLabelShift;  // 8191
inline constexpr std::array<int, 4> kWordDestinationShifts = {16, 24, 0, 8};

// Byte orders of a fixed-width destination: shifts[i] is the bit position, in the value, of
// the field's byte i. With bytes b0 b1 b2 b3 in block order:
//
//   width  field starts at   value
//   1      any               b0
//   2      odd / even        b0 b1 / b1 b0                  (most significant first)
//   3      odd / even        b0 b2 b1 / b1 b0 b2
//   4      odd               b0 b2 b1 b3
//   4      2 modulo 4        b1 b0 b3 b2
//   4      0 modulo 4        b3 b2 b1 b0
//
// Example: "11 22" at an odd offset is 0x1122, at an even one 0x2211.
// Requires `width` from 1 to kLargestByteCodedBlock.
const std::array<int, 4>& fixed_destination_shifts(std::uint32_t offset, int width);

// Returns the `width`-byte destination whose first byte `field` lies `offset` bytes into its
// block. Requires `width` bytes at `field`.
std::uint32_t read_fixed_destination(const std::uint8_t* field, std::uint32_t offset, int width);

// Writes `value` (which must fit in `width` bytes) as the destination field at `field`, which
// lies `offset` bytes into its block.
void write_fixed_destination(std::uint8_t* field, std::uint32_t offset, int width,
                             std::uint32_t value);

}  // namespace network_format

#endif  // ZZ_LEMMATIZER_READER_NETWORK_FORMAT_H_
