// Fuzz target of the dictionary writer's source reading, from the input file's encoding to the
// two files written: a source that the writer accepts is written as the index and data file of
// both directions and opened by the index library from disk, with the highest record number
// of the index written; then every headword that stands in one entry gives back its own
// record, in direction 1 and in direction 2.
//
// Input layout: byte 0 bit 0 the encoding (support/source_text.h); bytes 1-2 the number of
// records to pad the index to, little-endian, modulo 20731; the rest is the source.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/support/check.h"
#include "fuzz/support/input_bytes.h"
#include "fuzz/support/source_text.h"
#include "fuzz/support/temporary_folder.h"
#include "fuzz/support/written_dictionary.h"
#include "index_library/src/dictionary.h"
#include "index_library/src/index_record.h"
#include "tools/dictionary/dictionary_writer.h"

namespace {

constexpr std::size_t kRecordNumbers = 20731;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::InputBytes input(data, size);
  const uint8_t encoding = input.byte();
  const std::size_t pad_to = input.int16() % kRecordNumbers;
  const std::optional<std::string> source = fuzzing::source_text(input.rest(), encoding);
  if (!source) return 0;

  fuzzing::WrittenDirection written;
  dictionary_writer::DictionaryFiles files;
  std::string error;
  if (!dictionary_writer::parse_source(*source, &written.entries, &error) ||
      !dictionary_writer::build_dictionary(written.entries, pad_to, &files, &error)) {
    return 0;
  }
  const std::filesystem::path& folder = fuzzing::temporary_folder("dictionary_source_fuzz");
  const std::string index_path = (folder / "index.txt").string();
  const std::string data_path = (folder / "data.txt").string();
  fuzzing::require(dictionary_writer::write_dictionary_files(files, index_path, data_path, &error),
                   "the accepted dictionary is not written");
  const std::string index = read_file(index_path);
  written.index = index;
  written.highest = static_cast<int32_t>(index.size() / itzdic03::kIndexRecordSize) - 1;

  itzdic03::Dictionary dictionary;
  fuzzing::require(dictionary.open(data_path.c_str(), index_path.c_str(), written.highest,
                                   data_path.c_str(), index_path.c_str(), written.highest),
                   "the written dictionary does not open");
  fuzzing::check_written_headwords(dictionary, "1", written);
  fuzzing::check_written_headwords(dictionary, "2", written);
  dictionary.close();
  return 0;
}
