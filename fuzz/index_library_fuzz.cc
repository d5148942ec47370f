// Fuzz target of the index library: arbitrary bytes as an index file and a data file, opened
// as both directions through streams over memory-backed files (the same reading code as for
// files on disk), then lookups of every headword the index holds and of near misses, then the
// release.
//
// Input layout:
//   bytes 0-1  length L of the index file, little-endian (cut to what follows)
//   byte  2    highest record number, a signed byte (past the end and negative included)
//   then       L bytes of index file, and the rest is the data file
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "index_library/src/dictionary.h"
#include "index_library/src/index_record.h"

namespace {

// Returns a stream over a file in memory that holds `bytes`, or null. The data file is read by
// positioned reads of its descriptor, so a stream without one (fmemopen) would not do.
std::FILE* open_memory(const uint8_t* bytes, std::size_t size) {
  const int file = memfd_create("itzdic03_fuzz", 0);
  if (file < 0) return nullptr;
  if (write(file, bytes, size) != static_cast<ssize_t>(size)) {
    close(file);
    return nullptr;
  }
  std::FILE* stream = fdopen(file, "rb");
  if (stream == nullptr) close(file);
  return stream;
}

// The headwords of the index's whole records, as C texts, and words next to them.
std::vector<std::string> words_of(const uint8_t* index, std::size_t size) {
  std::vector<std::string> words = {""};
  for (std::size_t at = 0; at + itzdic03::kIndexRecordSize <= size;
       at += itzdic03::kIndexRecordSize) {
    const std::string headword(itzdic03::decode_index_record(index + at).headword());
    words.push_back(headword);
    words.push_back(headword + "a");
    if (!headword.empty()) words.push_back(headword.substr(0, headword.size() - 1));
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const std::size_t index_size = std::min<std::size_t>(data[0] | data[1] << 8, size - 3);
  const auto highest = static_cast<int32_t>(static_cast<int8_t>(data[2]));
  const uint8_t* index = data + 3;
  const uint8_t* file = index + index_size;
  const std::size_t file_size = size - 3 - index_size;

  itzdic03::Dictionary dictionary;
  if (!dictionary.adopt({open_memory(file, file_size), open_memory(index, index_size), highest},
                        {open_memory(file, file_size), open_memory(index, index_size), highest})) {
    return 0;
  }
  char entry[itzdic03::kEntryBufferSize];
  for (const std::string& word : words_of(index, index_size)) {
    for (const char* direction : {"1", "2", "3"}) {
      const int32_t found = dictionary.itzulpena_lortu(word.c_str(), direction, entry);
      if (strnlen(entry, sizeof entry) == sizeof entry) __builtin_trap();  // no NUL written
      if (found == 0 && std::strcmp(entry, itzdic03::kNotFoundText) != 0) __builtin_trap();
    }
  }
  dictionary.close();
  return 0;
}
