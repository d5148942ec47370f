// Byte-level checks of the number, string, arc header and block field encodings.
#include "tools/network_writer/byte_encoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lemmatizer_library/reader/network_format.h"

namespace network_writer {
namespace {

using ::testing::ElementsAreArray;

Bytes number_bytes(int64_t value) {
  Bytes out;
  put_number(out, value);
  return out;
}

TEST(Number, EncodesAsTheFormatShows) {
  // The first byte holds the continuation flag 0x80, the sign flag 0x40 and six value bits, and
  // each later byte holds seven bits, so 8192 is 0x80 0xC0 0x00: 0, then 64, then 64 << 7.
  const struct {
    int64_t value;
    Bytes bytes;
  } cases[] = {
      {0, {0x00}},
      {5, {0x05}},
      {-5, {0x45}},
      {63, {0x3F}},
      {-63, {0x7F}},
      {64, {0x80, 0x40}},
      {127, {0x80, 0x7F}},
      {128, {0x81, 0x00}},
      {-128, {0xC1, 0x00}},
      {8191, {0xBF, 0x7F}},
      {8192, {0x80, 0xC0, 0x00}},
      {-2147483647 - 1, {0xC8, 0x80, 0x80, 0x80, 0x00}},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(number_bytes(c.value), ElementsAreArray(c.bytes)) << c.value;
    // number_length must predict the byte count that put_number writes.
    EXPECT_EQ(number_length(c.value), c.bytes.size()) << c.value;
  }
}

TEST(FixedWidth, IsBigEndianAndRefusesValuesThatDoNotFit) {
  Bytes out;
  put_int16(out, 0x0102);
  put_int24(out, 0x030405);
  put_int32(out, 0x06070809);
  EXPECT_THAT(out, ElementsAreArray(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // 0x10000 needs 17 bits and 0x1000000 needs 25, one bit more than each width holds.
  EXPECT_THROW(put_int16(out, 0x10000), WriteError);
  EXPECT_THROW(put_int24(out, 0x1000000), WriteError);
}

TEST(String, IsItsLengthThenHighByteFirstCharacters) {
  Bytes out;
  // The leading 2 counts characters, not bytes; each character then takes two bytes, high byte
  // first.
  put_string(out, u"a\u0102");
  EXPECT_THAT(out, ElementsAreArray(Bytes{0x02, 0x00, 0x61, 0x01, 0x02}));
  out.clear();
  put_string(out, u"");
  EXPECT_THAT(out, ElementsAreArray(Bytes{0x00}));
}

TEST(ArcHeader, CarriesMarkLastFinalAndLabelIndex) {
  // The first byte sets 0x40 in every case, plus 0x20 for last, 0x10 for final, four label bits
  // and 0x80 to continue; 2047 is 0xEF 0x7F, that is 15 << 7 | 127.
  const struct {
    uint32_t label;
    bool last;
    bool final;
    Bytes bytes;
  } cases[] = {
      {0, false, false, {0x40}},
      {5, true, false, {0x65}},
      {5, false, true, {0x55}},
      {15, true, true, {0x7F}},
      {16, false, false, {0xC0, 0x10}},
      {2047, true, false, {0xEF, 0x7F}},
      {2048, false, false, {0xC0, 0x90, 0x00}},
  };
  for (const auto& c : cases) {
    Bytes out;
    put_arc_header(out, c.label, c.last, c.final);
    EXPECT_THAT(out, ElementsAreArray(c.bytes)) << c.label;
  }
}

TEST(BlockFields, LabelFieldAndSevenBitNumbers) {
  // Unlike arc headers, 0x40 is final, 0x20 is last and five bits hold the label, and the
  // arguments come as final then last.
  const struct {
    uint32_t label;
    bool final;
    bool last;
    Bytes bytes;
  } labels[] = {
      {0, false, false, {0x00}},
      {31, true, true, {0x7F}},
      {32, false, true, {0xA0, 0x20}},
      {4095, true, false, {0xDF, 0x7F}},
  };
  for (const auto& c : labels) {
    Bytes out;
    put_block_label_field(out, c.label, c.final, c.last);
    EXPECT_THAT(out, ElementsAreArray(c.bytes)) << c.label;
    EXPECT_EQ(block_label_field_length(c.label), c.bytes.size());
  }
  Bytes out;
  put_block_number(out, 127);
  put_block_number(out, 128);
  // A width of 3 pads 5 with two leading 0x80 bytes; 128 needs two groups of seven bits, so width
  // 1 is refused.
  put_block_number(out, 5, 3);
  EXPECT_THAT(out, ElementsAreArray(Bytes{0x7F, 0x81, 0x00, 0x80, 0x80, 0x05}));
  EXPECT_THROW(put_block_number(out, 128, 1), WriteError);
}

TEST(FixedDestination, ByteOrderFollowsTheFieldsOffset) {
  Bytes odd(1, 0);
  // The offset is the block's size before the write: at offset 1 (odd) the field is high byte
  // first, and at offset 2 (even) low byte first.
  put_fixed_destination(odd, 0x0102, 2);
  EXPECT_THAT(odd, ElementsAreArray(Bytes{0, 0x01, 0x02}));
  Bytes even(2, 0);
  put_fixed_destination(even, 0x0102, 2);
  EXPECT_THAT(even, ElementsAreArray(Bytes{0, 0, 0x02, 0x01}));
  Bytes four(3, 0);
  put_fixed_destination(four, 0x01020304, 4);
  EXPECT_THAT(four, ElementsAreArray(Bytes{0, 0, 0, 0x01, 0x03, 0x02, 0x04}));

  const uint32_t values[] = {0, 0x7F, 0xFE, 0xFF};
  // Offsets 0 to 7 cover every offset modulo 4, and each value is cut to its width, so width 2
  // writes 0xA1B2 and width 4 with 0xFF writes 0xA1B2C3FF.
  for (int width = 1; width <= 4; ++width) {
    for (size_t offset = 0; offset < 8; ++offset) {
      for (uint32_t low : values) {
        const uint32_t value = width == 1 ? low : (0xA1B2C300u | low) >> (8 * (4 - width));
        Bytes block(offset, 0);
        put_fixed_destination(block, value, width);
        ASSERT_EQ(block.size(), offset + width);
        // Each field must read back through network_format::read_fixed_destination when it is
        // given the same offset.
        EXPECT_EQ(network_format::read_fixed_destination(block.data() + offset,
                                                         static_cast<uint32_t>(offset), width),
                  value)
            << "width " << width << " offset " << offset;
      }
    }
  }
  Bytes block;
  // 256 and 0x10000 each need one more byte than the width allows.
  EXPECT_THROW(put_fixed_destination(block, 256, 1), WriteError);
  EXPECT_THROW(put_fixed_destination(block, 0x10000, 2), WriteError);
}

}  // namespace
}  // namespace network_writer
