// The lowest layer of the network file reader: the stream being read with its byte counter and
// lookahead byte, the fixed-width big-endian integers, the variable-length numbers and the raw
// reads of byte runs.
//
// Every byte taken one at a time comes through the byte input of the I/O operations table
// (engine/diagnostics.h) and adds 1 to the counter. End of file there writes the plain line
// "Unexpected end-of-file\n" and abandons the load. Raw runs (byte blocks, the compacted arc
// block, the header texts, transition tables) are read in one piece from the stream itself and
// are counted by their callers.
//
// Numbers are those of network_format.h; magnitudes are kept modulo 2^32.
#ifndef ZZ_LEMMATIZER_READER_NETWORK_STREAM_H_
#define ZZ_LEMMATIZER_READER_NETWORK_STREAM_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "lemmatizer_library/engine/memory.h"

namespace fst {

struct NetworkStream {
  std::FILE* file;
  std::uint32_t counter = 0;  // bytes of the current record (or of the header) read so far
  int lookahead = 0;          // the byte read after the previous item, beginning the next one
};

// Returns the next byte, 0 to 255, and counts it. End of file abandons the load.
int GET_BYTE(NetworkStream& stream);

// Return 2, 3 or 4 bytes read most significant first, as an unsigned value.
std::uint32_t GET_INT16(NetworkStream& stream);
std::uint32_t GET_INT24(NetworkStream& stream);
std::uint32_t GET_INT32(NetworkStream& stream);

// Returns the signed number that begins at the next byte.
std::int32_t get_number(NetworkStream& stream);

// Returns the unsigned number whose first byte `first` was already read; reads the
// continuation bytes.
std::uint32_t finish_unsigned_number(int first, NetworkStream& stream);

// A block of the engine's allocator, given back with release().
struct ReleaseBlock {
  void operator()(void* block) const { release(block); }
};
using EngineBytes = std::unique_ptr<unsigned char[], ReleaseBlock>;

struct RawBytes {
  EngineBytes bytes;  // null when `length` is 0
  std::uint64_t length = 0;
};

// Returns up to `size` bytes read in one piece from the stream, fewer when it ends first, in a
// block of the engine's allocator. Memory grows with the bytes actually there, never with
// `size` alone. Counts nothing. Out of memory is fatal (`routine`).
RawBytes read_raw_bytes(std::FILE* file, std::uint64_t size, const char* routine);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_READER_NETWORK_STREAM_H_
