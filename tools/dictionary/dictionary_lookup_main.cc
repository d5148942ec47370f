// dictionary_lookup: prints the entry record of each headword from a pair of dictionary files,
// looked up through the index library as the add-in calls it. A debugging aid for the data.
//
//   dictionary_lookup [--highest N] DATA_FILE INDEX_FILE HEADWORD...
//
// The pair is opened as both directions and looked up in direction "1". The highest record
// number defaults to the last record of the index file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "index_library/include/itzdic03.h"

namespace {

constexpr long kIndexRecordSize = 68;

int fail(const std::string& message) {
  std::fprintf(stderr, "dictionary_lookup: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long highest = -1;
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "--highest") {
    char* end = nullptr;
    highest = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || highest < 0 || highest > INT32_MAX)
      return fail(std::string("not a record number: ") + argv[2]);
    first = 3;
  }
  if (argc - first < 3) {
    return fail("usage: dictionary_lookup [--highest N] DATA_FILE INDEX_FILE HEADWORD...");
  }
  const char* data_file = argv[first];
  const char* index_file = argv[first + 1];
  if (highest < 0) {
    std::error_code error;
    const auto size = std::filesystem::file_size(index_file, error);
    if (error) return fail(std::string("cannot read ") + index_file);
    highest = static_cast<long>(size) / kIndexRecordSize - 1;
  }
  const auto h = static_cast<int32_t>(highest);
  if (hasieratu(data_file, index_file, h, data_file, index_file, h) != 1) {
    return fail(std::string("cannot open ") + data_file + " and " + index_file);
  }
  for (int i = first + 2; i < argc; ++i) {
    char entry[ITZDIC03_ENTRY_BUFFER_SIZE];
    const int32_t found = itzulpena_lortu(argv[i], "1", entry);
    std::printf("%s [%d] %s\n", argv[i], static_cast<int>(found), entry);
  }
  berreskuratu();
  return 0;
}
