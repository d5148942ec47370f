// Tests of the bounds-checked decoding of byte-coded arc blocks.
#include "lemmatizer_library/lookup/arc_block.h"

#include <gtest/gtest.h>

namespace fst {
namespace {

TEST(ByteCodedBlock, ReadsLabelFieldsWithTheirBitsAndContinuations) {
  // 0x65: final, last, index 5. 0x81 0x05: index (1 << 7) + 5 = 133, neither bit.
  const uint8_t bytes[] = {0x65, 0x81, 0x05};
  // The last argument sets how destinations are read: 0 gives the variable-length numbers, and the
  // cases below show 1 to 4 needing that many bytes.
  ByteCodedBlock block(bytes, sizeof bytes, 1);
  uint32_t position = 0;
  ArcLabelField field;
  // The first field is the single byte 0x65. The second starts at position 1, and its 0x80 bit
  // pulls in 0x05, so the position ends at 3.
  ASSERT_TRUE(block.read_label_field(&position, &field));
  EXPECT_EQ(field.label_index, 5u);
  EXPECT_TRUE(field.destination_final);
  EXPECT_TRUE(field.last_arc);
  ASSERT_TRUE(block.read_label_field(&position, &field));
  EXPECT_EQ(field.label_index, 133u);
  EXPECT_FALSE(field.destination_final);
  EXPECT_FALSE(field.last_arc);
  EXPECT_EQ(position, 3u);
}

// 0x81 0x05 reads as (1 << 7) + 5 = 133 over two bytes and 0x07 as 7 over one. The skipped number
// 0x83 0x80 0x01 takes the position from 3 to 6.
TEST(ByteCodedBlock, ReadsVariableLengthDestinationsAndSkipsStateNumbers) {
  const uint8_t bytes[] = {0x81, 0x05, 0x07, 0x83, 0x80, 0x01};
  ByteCodedBlock block(bytes, sizeof bytes, 0);
  uint32_t position = 0;
  uint32_t destination = 0;
  ASSERT_TRUE(block.read_destination(&position, &destination));
  EXPECT_EQ(destination, 133u);
  ASSERT_TRUE(block.read_destination(&position, &destination));
  EXPECT_EQ(destination, 7u);
  ASSERT_TRUE(block.skip_number(&position));
  EXPECT_EQ(position, 6u);
}

TEST(ByteCodedBlock, NothingIsReadPastTheBlocksEnd) {
  const uint8_t cut_label[] = {0x80};
  const uint8_t cut_number[] = {0x81, 0x82};
  const uint8_t cut_fixed[] = {0x01, 0x02, 0x03};
  uint32_t position = 0;
  ArcLabelField field;
  uint32_t destination;
  // 0x80 asks for a byte after it that the block lacks. From position 1 the block's end has
  // already been reached.
  EXPECT_FALSE(ByteCodedBlock(cut_label, 1, 0).read_label_field(&position, &field));
  position = 1;
  EXPECT_FALSE(ByteCodedBlock(cut_label, 1, 0).read_label_field(&position, &field));
  position = 0;
  // Both bytes carry the continuation bit, so the number never ends inside the block.
  EXPECT_FALSE(ByteCodedBlock(cut_number, 2, 0).read_destination(&position, &destination));
  position = 0;
  EXPECT_FALSE(ByteCodedBlock(cut_number, 2, 0).skip_number(&position));
  position = 0;
  // Four bytes from 0, three from 1 and one from 7 each run past a three-byte block.
  EXPECT_FALSE(ByteCodedBlock(cut_fixed, 3, 4).read_destination(&position, &destination));
  position = 1;
  EXPECT_FALSE(ByteCodedBlock(cut_fixed, 3, 3).read_destination(&position, &destination));
  position = 7;
  EXPECT_FALSE(ByteCodedBlock(cut_fixed, 3, 1).read_destination(&position, &destination));
}

TEST(ByteCodedBlock, NumbersBeyond32BitsReadAsTheLargestValue) {
  // The six 0xFF bytes continue and 0x7F ends the number at byte 7, which is 49 bits. 0x03 stays
  // unread.
  const uint8_t bytes[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x03};
  ByteCodedBlock block(bytes, sizeof bytes, 0);
  uint32_t position = 0;
  uint32_t destination = 0;
  ASSERT_TRUE(block.read_destination(&position, &destination));
  EXPECT_EQ(destination, UINT32_MAX);
  EXPECT_EQ(position, 7u);
}

}  // namespace
}  // namespace fst
