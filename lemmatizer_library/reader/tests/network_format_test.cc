// Tests of the byte orders of the fixed-width destinations of compacted blocks.
#include "lemmatizer_library/reader/network_format.h"

#include <gtest/gtest.h>

namespace network_format {
namespace {

TEST(ReadFixedDestination, ByteOrderDependsOnTheFieldsOffset) {
  // Bytes b0 b1 b2 b3 = 0x11 0x22 0x33 0x44 at the offset under test.
  const std::uint8_t field[] = {0x11, 0x22, 0x33, 0x44};
  struct Case {
    int width;
    std::uint32_t offset;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {1, 0, 0x11},       {1, 3, 0x11},       {2, 1, 0x1122},
      {2, 2, 0x2211},     {3, 1, 0x113322},   {3, 2, 0x221133},
      {4, 1, 0x11332244}, {4, 2, 0x22114433}, {4, 4, 0x44332211},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_fixed_destination(field, c.offset, c.width), c.expected)
        << "width " << c.width << " at offset " << c.offset;
  }
}

}  // namespace
}  // namespace network_format
