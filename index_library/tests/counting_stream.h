// A stream over a file that counts how it is used, to measure what a lookup costs: every
// positioning and every byte read. It is unbuffered, so it sees every byte the caller reads
// and nothing read ahead.
#ifndef ZZ_INDEX_LIBRARY_TESTS_COUNTING_STREAM_H_
#define ZZ_INDEX_LIBRARY_TESTS_COUNTING_STREAM_H_

#include <cstdint>
#include <cstdio>
#include <string>

namespace itzdic03_testing {

struct StreamCounts {
  int64_t positionings = 0;
  int64_t bytes_read = 0;
};

// Opens `path` for reading as an unbuffered stream that adds its use to `*counts`, which must
// outlive the stream. Returns null when the file cannot be opened.
std::FILE* open_counting_stream(const std::string& path, StreamCounts* counts);

}  // namespace itzdic03_testing

#endif  // ZZ_INDEX_LIBRARY_TESTS_COUNTING_STREAM_H_
