// dictionary_writer: builds an index file and a data file from a dictionary text source.
//
//   dictionary_writer [--pad-to RECORDS] SOURCE INDEX_FILE DATA_FILE
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tools/dictionary/dictionary_writer.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "dictionary_writer: %s\n", message.c_str());
  return 1;
}

// Returns the record count written in `text` in decimal digits, or nothing. Record numbers
// are 32-bit signed, so an index holds at most 2^31 records.
std::optional<std::size_t> parse_record_count(const char* text) {
  const char* end = text + std::strlen(text);
  uint64_t count = 0;
  const auto [stop, error] = std::from_chars(text, end, count);
  if (error != std::errc() || stop != end || count > uint64_t{1} << 31) return std::nullopt;
  return static_cast<std::size_t>(count);
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t pad_to = 0;
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "--pad-to") {
    const std::optional<std::size_t> count = parse_record_count(argv[2]);
    if (!count) return fail(std::string("not a record count: ") + argv[2]);
    pad_to = *count;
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
