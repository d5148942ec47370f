// dictionary_writer: builds an index file and a data file from a dictionary text source.
//
//   dictionary_writer [--pad-to RECORDS] SOURCE INDEX_FILE DATA_FILE
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "dictionary_writer.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "dictionary_writer: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t pad_to = 0;
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "--pad-to") {
    char* end = nullptr;
    pad_to = std::strtoul(argv[2], &end, 10);
    if (*end != '\0') return fail(std::string("not a record count: ") + argv[2]);
    first = 3;
  }
  if (argc - first != 3) {
    return fail("usage: dictionary_writer [--pad-to RECORDS] SOURCE INDEX_FILE DATA_FILE");
  }
  const std::string source_path = argv[first];
  std::ifstream in(source_path, std::ios::binary);
  if (!in) return fail("cannot read " + source_path);
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  std::vector<dictionary_writer::SourceEntry> entries;
  dictionary_writer::DictionaryFiles files;
  std::string error;
  if (!dictionary_writer::parse_source(source, &entries, &error) ||
      !dictionary_writer::build_dictionary(std::move(entries), pad_to, &files, &error) ||
      !dictionary_writer::write_dictionary_files(files, argv[first + 1], argv[first + 2], &error)) {
    return fail(source_path + ": " + error);
  }
  return 0;
}
