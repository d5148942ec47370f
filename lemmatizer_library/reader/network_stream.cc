// Bytes, fixed-width integers, numbers and raw runs of a network file.
#include "lemmatizer_library/reader/network_stream.h"

#include <algorithm>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/reader/network_format.h"

namespace fst {

namespace {

// Raw runs are read in pieces of this size, so that a length read from a damaged file costs
// no more memory than the bytes the file really holds.
constexpr std::size_t kRawPiece = 64 * 1024;

std::uint32_t get_big_endian(NetworkStream& stream, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i)
    value = (value << 8) | static_cast<std::uint32_t>(GET_BYTE(stream));
  return value;
}

// Adds the continuation bytes that follow a first byte with bit 7 set.
std::uint32_t add_continuation(std::uint32_t magnitude, int byte, NetworkStream& stream) {
  while (byte & network_format::kNumberMore) {
    byte = GET_BYTE(stream);
    magnitude =
        (magnitude << 7) + static_cast<std::uint32_t>(byte & network_format::kNumberGroupBits);
  }
  return magnitude;
}

}  // namespace

int GET_BYTE(NetworkStream& stream) {
  int byte = io_get_byte(stream.file);
  if (byte < 0) {
    io_print(stderr, "Unexpected end-of-file\n");
    abandon_operation("Unexpected end-of-file", "GET_BYTE", 0);
  }
  ++stream.counter;
  return byte;
}

std::uint32_t GET_INT16(NetworkStream& stream) { return get_big_endian(stream, 2); }
std::uint32_t GET_INT24(NetworkStream& stream) { return get_big_endian(stream, 3); }
std::uint32_t GET_INT32(NetworkStream& stream) { return get_big_endian(stream, 4); }

std::int32_t get_number(NetworkStream& stream) {
  int first = GET_BYTE(stream);
  std::uint32_t magnitude = add_continuation(
      static_cast<std::uint32_t>(first & network_format::kNumberFirstBits), first, stream);
  if (first & network_format::kNumberNegative) magnitude = 0u - magnitude;
  return static_cast<std::int32_t>(magnitude);
}

std::uint32_t finish_unsigned_number(int first, NetworkStream& stream) {
  return add_continuation(static_cast<std::uint32_t>(first & network_format::kNumberFirstBits),
                          first, stream);
}

RawBytes read_raw_bytes(std::FILE* file, std::uint64_t size, const char* routine) {
  RawBytes raw;
  std::uint64_t capacity = 0;
  while (raw.length < size) {
    std::size_t piece =
        static_cast<std::size_t>(std::min<std::uint64_t>(size - raw.length, kRawPiece));
    if (raw.length + piece > capacity) {
      capacity =
          std::min<std::uint64_t>(size, std::max<std::uint64_t>(2 * capacity, raw.length + piece));
      void* grown = reallocate(raw.bytes.get(), static_cast<std::size_t>(capacity));
      if (grown == nullptr) report_out_of_memory(routine);
      raw.bytes.release();
      raw.bytes.reset(static_cast<unsigned char*>(grown));
    }
    std::size_t got = std::fread(raw.bytes.get() + raw.length, 1, piece, file);
    raw.length += got;
    if (got < piece) break;
  }
  return raw;
}

}  // namespace fst
