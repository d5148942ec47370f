// Test support for the network file reader: loading bytes as a network file with the
// diagnostics captured, files made by the network writer, and a text dump of a loaded network.
#ifndef ZZ_LEMMATIZER_READER_TESTS_READER_TESTING_H_
#define ZZ_LEMMATIZER_READER_TESTS_READER_TESTING_H_

#include <cstdio>
#include <string>
#include <vector>

#include "lemmatizer_library/engine/label.h"
#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/network_vector.h"
#include "lemmatizer_library/engine/testing/network_dump.h"
#include "tools/network_writer/network_description.h"
#include "tools/network_writer/network_file_writer.h"

namespace fst::testing {

using network_writer::Bytes;

// A read-only stream over a copy of `bytes`.
class MemoryFile {
 public:
  explicit MemoryFile(const Bytes& bytes);
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::vector<unsigned char> buffer_;
  std::FILE* file_;
};

// Loads `bytes` as a network file through READ_NETWORK_FILE, capturing the error stream; the
// networks are released when it goes.
class LoadedFile {
 public:
  explicit LoadedFile(const Bytes& bytes);
  ~LoadedFile();
  LoadedFile(const LoadedFile&) = delete;
  LoadedFile& operator=(const LoadedFile&) = delete;

  bool failed() const { return failed_; }
  const std::string& errors() const { return errors_; }
  const NV* networks() const { return networks_; }
  // The network at `position`; requires the load to have succeeded.
  NETWORK* network(int position = 0) const;

 private:
  NV* networks_ = nullptr;
  bool failed_ = false;
  std::string errors_;
};

// The bytes of a file of `networks` with a default header.
Bytes file_of(std::vector<network_writer::Network> networks);

// A network of `atoms` (string atoms 2, 3, ...) whose labels are the atom indexes `labels`.
network_writer::Network network_of(const std::vector<std::u16string>& atoms,
                                   std::vector<std::vector<int32_t>> labels, int32_t arity = 1);

// A record written by hand, for damaged files: the counts and stored flags, the properties and
// the label alphabet of `description`, then `arcs` as they stand, then the byte count that
// covers the record (plus `byte_count_delta`).
Bytes raw_record(int64_t state_count, int64_t arc_count, uint32_t flags,
                 const network_writer::Network& description, const Bytes& arcs,
                 int64_t byte_count_delta = 0);

// A file of a default header and `records` as they stand.
Bytes file_of_records(const std::vector<Bytes>& records);

// A file of three networks that hold something of every kind the reader reads: pair labels
// with EPSILON, every destination form, properties with a saved sigma, byte blocks and
// objects, a compacted network and a tabular one, a date text and a copyright text.
Bytes varied_file();

// The fatal line and the warning line that the engine writes.
std::string fatal_line(const std::string& message, const std::string& routine, int number);
std::string warning_line(const std::string& message, const std::string& routine, int number);

// The state lines of dump_network (engine/testing/network_dump.h) of a standard network:
// "s<n>[ start][ final]: <label> -> s<m>, ..." in list order.
std::string states_text(const NETWORK* network);

// The printed form (engine/testing/network_dump.h) of the label at index `label` of the
// description's alphabet, as the reader makes it.
std::string label_name(const network_writer::Alphabet& alphabet, int32_t label);

// The states_text that the reader's network of the standard network `network` gives: states
// numbered depth first as the reader numbers them, each arc's label by label_name.
std::string expected_states_text(const network_writer::Network& network);

}  // namespace fst::testing

#endif  // ZZ_LEMMATIZER_READER_TESTS_READER_TESTING_H_
