// Reads the header of a network file, whose layout is in lemmatizer_library/reader/
// network_format.h: its 20 fixed bytes, checked, then the date and the copyright texts. The
// texts are kept raw, each followed by a 0, in the process-wide header record until the next
// load.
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
// the counter equals the header length. The file type and the version are kept, not
// interpreted. Every check failure is fatal in "GET_HEADER": a file length of 0 ("Bad file
// length"), a date neither later than now nor later than the earliest ("Bad file date",
// after the two date lines), a header length below 20, above the file length or below the
// copyright location ("Bad header length"), reserved bytes not 0 ("Reserved header bytes
// not zeros"), a copyright location from 1 to 20 ("Bad copyright location"); a file that
// ends inside the texts is "Unexpected end-of-file". Requires INIT_GLOBALS to have run (the
// earliest date).
HEADER& GET_HEADER(NetworkStream& stream, HEADER& record);

// Returns `time` formatted by "%B %d, %Y %H:%M:%S GMT" in a process-wide buffer of 256 bytes.
const char* GMT_DATE(const std::tm& time);

// Makes sure `text` holds at least `length` + 1 bytes. Out of memory is fatal
// ("adjust_string_buffer").
void adjust_string_buffer(HeaderText& text, std::size_t length);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_READER_HEADER_READER_H_
