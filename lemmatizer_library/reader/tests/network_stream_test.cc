// Tests of the bytes, numbers and raw runs of a network file.
#include "lemmatizer_library/reader/network_stream.h"

#include <gtest/gtest.h>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"
#include "lemmatizer_library/reader/tests/reader_testing.h"

namespace fst {
namespace {

using testing::Bytes;
using testing::MemoryFile;

TEST(NetworkStreamTest, NumbersDecodeSignAndContinuationBytes) {
  struct Case {
    Bytes bytes;
    std::int32_t value;
  };
  // The first byte holds a continuation bit 0x80, a sign bit 0x40 and six value bits. Each further
  // byte adds seven more bits below the earlier ones, with its own 0x80 marking that more follow.
  // For example, 0x81 0x00 is 1 shifted by 7, which is 128, and 0xC1 0x00 is -128.
  const Case cases[] = {
      {{0x05}, 5},          {{0x45}, -5},
      {{0x3F}, 63},         {{0x80, 0x40}, 64},
      {{0x7F}, -63},        {{0x81, 0x00}, 128},
      {{0xC1, 0x00}, -128}, {{0x80, 0x80, 0x01}, 1},  // leading zero groups
  };
  for (const Case& c : cases) {
    MemoryFile file(c.bytes);
    NetworkStream stream{file.get()};
    EXPECT_EQ(get_number(stream), c.value);
    // The counter advances by every byte taken, leading zero groups included.
    EXPECT_EQ(stream.counter, c.bytes.size());
  }
}

TEST(NetworkStreamTest, UnsignedNumbersIgnoreTheSignBit) {
  MemoryFile file({0x00});
  NetworkStream stream{file.get()};
  // 0x45 is complete, so nothing more is read. 0xC1 continues and takes the stream's one zero
  // byte, giving 128; in both cases the 0x40 bit is ignored.
  EXPECT_EQ(finish_unsigned_number(0x45, stream), 5u);
  EXPECT_EQ(finish_unsigned_number(0xC1, stream), 128u);
}

TEST(NetworkStreamTest, FixedWidthIntegersAreBigEndian) {
  MemoryFile file({0x12, 0x34, 0x01, 0x02, 0x03, 0xFF, 0xFE, 0xFD, 0xFC});
  NetworkStream stream{file.get()};
  EXPECT_EQ(GET_INT16(stream), 0x1234u);
  EXPECT_EQ(GET_INT24(stream), 0x010203u);
  EXPECT_EQ(GET_INT32(stream), 0xFFFEFDFCu);
  EXPECT_EQ(stream.counter, 9u);
}

TEST(NetworkStreamTest, EndOfFileWritesItsLineAndAbandons) {
  MemoryFile file({0x81});
  NetworkStream stream{file.get()};
  testing::DiagnosticsCapture capture;
  // 0x81 asks for a further byte that the stream does not have.
  EXPECT_THROW(get_number(stream), FatalError);
  EXPECT_EQ(capture.errors(), "Unexpected end-of-file\n");
}

int g_bytes_taken = 0;
int counting_get_byte(std::FILE* file) {
  ++g_bytes_taken;
  return std::fgetc(file);
}

TEST(NetworkStreamTest, BytesComeThroughTheByteInputOfTheOperationsTable) {
  MemoryFile file({0x81, 0x00, 0x12, 0x34});
  NetworkStream stream{file.get()};
  g_bytes_taken = 0;
  io_operations().get_byte = counting_get_byte;
  get_number(stream);
  GET_INT16(stream);
  // The default byte input is restored before checking, so later tests read through it again.
  reset_io_operations();
  // Two bytes for the number 0x81 0x00 and two for the 16-bit integer.
  EXPECT_EQ(g_bytes_taken, 4);
}

TEST(NetworkStreamTest, RawRunsStopAtTheEndOfTheStream) {
  MemoryFile file({1, 2, 3});
  RawBytes all = read_raw_bytes(file.get(), 2, "test");
  ASSERT_EQ(all.length, 2u);
  EXPECT_EQ(all.bytes[1], 2);
  // A length far beyond the stream costs only what the stream holds.
  RawBytes rest = read_raw_bytes(file.get(), std::uint64_t{1} << 40, "test");
  ASSERT_EQ(rest.length, 1u);
  EXPECT_EQ(rest.bytes[0], 3);
}

}  // namespace
}  // namespace fst
