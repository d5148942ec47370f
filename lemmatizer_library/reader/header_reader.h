// The header of a network file: 20 fixed bytes, big-endian, then two 8-bit texts.
//
//   offset width field
//   0      4     file length; 0 is refused
//   4      1     file type (8 standard networks, 101 compacted ones); kept, not interpreted
//   5      1     version; kept, not interpreted
//   6      1     copyright location: offset of the copyright text, or 0 for none; else > 20
//   7      4     date: seconds since 1 January 1900 00:00, modulo 2^32
//   11     2     header length: bytes up to the end of the texts; 20 to the file length, and
//                not below the copyright location
//   13     3     network count: the network records that follow the header
//   16     4     reserved, 0
//   20     ...   date text (to the copyright location, or to the header length without one)
//   ...    ...   copyright text (to the header length)
//
// The texts are padded with 0 bytes to even lengths; the reader keeps them raw, each followed
// by a 0, in the process-wide header record until the next load.
#ifndef ZZ_LEMMATIZER_READER_HEADER_READER_H_
#define ZZ_LEMMATIZER_READER_HEADER_READER_H_

#include <cstdint>
#include <ctime>
#include <vector>

#include "lemmatizer_library/reader/network_stream.h"

namespace fst {

// One header text: its bytes with a terminating 0. `buffer.size()` is the buffer's capacity,
// 255 at first (or the text's length + 1 when larger), grown to the length + 1 of a longer text.
struct HeaderText {
  std::vector<char> buffer;
  const char* text() const { return buffer.data(); }
};

struct HEADER {
  std::uint32_t file_length = 0;
  int file_type = 0;
  int version = 0;
  int copyright_location = 0;
  std::int32_t date = 0;  // calendar time: seconds since 1 January 1970
  int header_length = 0;
  std::int32_t network_count = 0;
  std::uint32_t reserved = 0;
  HeaderText date_text;
  HeaderText copyright_text;
};

// The reader's header record, one per process, overwritten by every load.
HEADER& network_file_header();

// Reads and checks the header into `record`, starting the stream's counter at 0; afterwards
// the counter equals the header length. Every check failure is fatal in "GET_HEADER" ("Bad
// file length", "Bad file date" after the two date lines, "Bad header length", "Reserved
// header bytes not zeros", "Bad copyright location"); a file that ends inside the texts is
// "Unexpected end-of-file". Requires INIT_GLOBALS to have run (the earliest date).
HEADER& GET_HEADER(NetworkStream& stream, HEADER& record);

// Returns `time` formatted by "%B %d, %Y %H:%M:%S GMT" in a process-wide buffer of 256 bytes.
const char* GMT_DATE(const std::tm& time);

// Makes sure `text` holds at least `length` + 1 bytes. Out of memory is fatal
// ("adjust_string_buffer").
void adjust_string_buffer(HeaderText& text, std::size_t length);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_READER_HEADER_READER_H_
