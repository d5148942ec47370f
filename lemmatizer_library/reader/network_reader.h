// The network file reader: turns an open network file into a vector of in-memory networks.
//
// The file is laid out as network_format.h describes it; each part has its reader: the header
// (header_reader.h), the properties (object_reader.h), the label alphabet (alphabet_reader.h),
// the arcs (arc_reader.h) and the transition table of a tabular network
// (transition_table_reader.h). A record whose state count is below 1 leaves its position of
// the vector empty and reading goes on; set_net_flags maps the stored flag bits.
//
// Fatal errors (engine/diagnostics.h) end the load: the reader gives back every network it has
// made and the FatalError reaches the caller. A record that fails (a count or byte count
// mismatch) is replaced by make_empty_network and reading goes on.
#ifndef ZZ_LEMMATIZER_READER_NETWORK_READER_H_
#define ZZ_LEMMATIZER_READER_NETWORK_READER_H_

#include <cstdint>
#include <cstdio>

#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/network_vector.h"
#include "lemmatizer_library/reader/network_stream.h"

namespace fst {

// Reads the header into the process-wide header record (network_file_header()), then every
// network record. Returns the vector of the networks in file order; a position whose record
// counted fewer than 1 state is null. Requires INIT_GLOBALS to have run. The caller opens the
// file for binary reading and closes it.
NV* READ_NETWORK_FILE(std::FILE* file);

// Reads one network record (and its transition table). Returns null, after the warning "fewer
// than 1 state expected!", when the record counts fewer than 1 state.
NETWORK* NETWORK_FROM_STREAM(NetworkStream& stream);

// Sets the network flags that the stored flag bits 0 to 11 stand for; bits 12 and above are
// ignored and every other network flag is left as it is.
void set_net_flags(std::int32_t stored_flags, NETWORK* network);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_READER_NETWORK_READER_H_
