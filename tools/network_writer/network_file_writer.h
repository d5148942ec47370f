// Writes network files from their description (network_description.h).
//
// The layout of the file is described in lemmatizer_library/reader/network_format.h: a
// header, then one record per network, the transition table of a tabular network after its
// record (transition_table_writer.h).
#ifndef ZZ_TOOLS_NETWORK_WRITER_NETWORK_FILE_WRITER_H_
#define ZZ_TOOLS_NETWORK_WRITER_NETWORK_FILE_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/network_writer/byte_encoding.h"
#include "tools/network_writer/network_description.h"

namespace network_writer {

// Returns the bytes of the whole file. Raises WriteError when the description cannot be
// written (see the writers of each part).
Bytes write_network_file(const NetworkFile& file);

// Returns the header of a file of `file_length` bytes holding `network_count` networks.
// When there is a copyright text, an empty date text is written as two 0 bytes, since the
// copyright text must start after offset 20.
Bytes header_bytes(const Header& header, uint32_t file_length, uint32_t network_count);

// Returns the most bytes of copyright text that a header with the date text `date_text` holds.
size_t longest_copyright(const std::string& date_text);

// Returns the record of one network followed by its transition table, if any. A state count
// override below 1 makes the record that number alone.
Bytes network_record(const Network& network);

// Returns `unix_seconds` (since 1970) as the header's date (since 1900, modulo 2^32).
uint32_t header_date(int64_t unix_seconds);

// Returns "%B %d, %Y %H:%M:%S GMT" of `unix_seconds` in universal time, a date text.
std::string gmt_date_text(int64_t unix_seconds);

// Writes `bytes` as the whole file `path`, replacing it only when complete; raises WriteError
// naming the file and the reason when it cannot.
void save_file(const std::string& path, const Bytes& bytes);

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_NETWORK_FILE_WRITER_H_
