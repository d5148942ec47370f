// Writes the seeds of index_library_fuzz into a folder, in the target's input layout (see
// index_library_fuzz.cc): the two sample dictionary sources as written inputs padded to the
// add-in's highest record numbers, small written inputs, and raw files that the dictionary
// writer built, with highest record numbers inside, at and past the end, negative, and damaged
// files.
//
//   index_library_seeds FOLDER SOURCE_1 SOURCE_2
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/dictionary/dictionary_writer.h"

namespace {

// Mode bits of the header's first byte: kWritten marks an input whose two parts are sources for
// the target to write; kPadded is set only in the seeds that use the add-in's highest record
// numbers.
constexpr uint8_t kWritten = 1;
constexpr uint8_t kPadded = 2;

// Appends the low 16 bits of value, little-endian. A negative value goes in as its
// two's-complement bits, so -3 gives the bytes FD FF.
void put_int16(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8 & 0xFF);
}

// Five bytes: the mode byte, then the highest record numbers of the first and the second
// dictionary.
std::string header(uint8_t mode, int highest_1, int highest_2) {
  std::string bytes(1, static_cast<char>(mode));
  put_int16(bytes, highest_1);
  put_int16(bytes, highest_2);
  return bytes;
}

// kWritten is set on top of whatever mode is given, so written(0, ...) still makes a written
// input; the two sources are separated by one 0 byte.
std::string written(uint8_t mode, int highest_1, int highest_2, const std::string& source_1,
                    const std::string& source_2) {
  return header(mode | kWritten, highest_1, highest_2) + source_1 + '\0' + source_2;
}

// After the header come three lengths that cut the rest: the first index, the first data, and the
// second index. The second data is whatever follows. Each length keeps only its low 16 bits.
std::string raw(const dictionary_writer::DictionaryFiles& files_1,
                const dictionary_writer::DictionaryFiles& files_2, int highest_1, int highest_2) {
  std::string bytes = header(0, highest_1, highest_2);
  put_int16(bytes, static_cast<int>(files_1.index.size()));
  put_int16(bytes, static_cast<int>(files_1.data.size()));
  put_int16(bytes, static_cast<int>(files_2.index.size()));
  return bytes + files_1.index + files_1.data + files_2.index + files_2.data;
}

// Any parse or build failure prints the writer's message and ends the program with status 1.
dictionary_writer::DictionaryFiles built(const std::string& source) {
  std::vector<dictionary_writer::SourceEntry> entries;
  dictionary_writer::DictionaryFiles files;
  std::string error;
  if (!dictionary_writer::parse_source(source, &entries, &error) ||
      !dictionary_writer::build_dictionary(entries, 0, &files, &error)) {
    std::fprintf(stderr, "index_library_seeds: %s\n", error.c_str());
    std::exit(1);
  }
  return files;
}

std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "index_library_seeds: cannot read %s\n", path);
    std::exit(1);
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly three arguments: the folder and two source files.
  if (argc != 4) {
    std::fprintf(stderr, "usage: index_library_seeds FOLDER SOURCE_1 SOURCE_2\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  // Each seed is a file of the given name in the folder, overwritten if it already exists.
  const auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  };
  write("sample", written(kPadded, 20152, 20730, read_file(argv[2]), read_file(argv[3])));

  // A repeated headword (katu), an entry with a single field, a headword starting with a digit,
  // and a byte above 0x7F.
  const std::string basque =
      "ama\tama\t<H><A>iz.<KAT>madre<AEO><AMS>\t\netxe\tetxe\tcasa\t\nkatu\tkatu\tgato\t\n"
      "katu\tkatu\tgato 2\t\nmendi\t\n9bilbo\t\xAC\n";
  // CR LF line endings, an empty line, and bytes above 0x7F.
  const std::string spanish =
      "casa\tcasa\t<H><A>s.<KAT>etxe<AEO><AMS>\t\r\ngato\tgato\tkatu\t\r\n\r\n"
      "8and'u\t\xF1"
      "and\xFA\t\n";
  // Highest numbers: 40 and 3 padded, 5 and 3 plain, 100 past the small index, and -3 and -1.
  write("small_padded", written(kPadded, 40, 3, basque, spanish));
  write("small", written(0, 5, 3, basque, spanish));
  write("small_past_the_end", written(0, 100, 20730, basque, spanish));
  write("small_negative", written(kPadded, -3, -1, basque, spanish));

  const dictionary_writer::DictionaryFiles basque_files = built(basque);
  const dictionary_writer::DictionaryFiles spanish_files = built(spanish);
  // Raw seeds with highest numbers inside the files (5, 3), at the sample sizes (20152, 20730),
  // and negative (-3, 0).
  write("raw", raw(basque_files, spanish_files, 5, 3));
  write("raw_past_the_end", raw(basque_files, spanish_files, 20152, 20730));
  write("raw_negative", raw(basque_files, spanish_files, -3, 0));

  // Hand-made files: 12 data bytes holding CR LF and 0x1A, and index records that include a
  // 60-byte headword, a -1 field and a 5000 field.
  dictionary_writer::DictionaryFiles damaged;
  damaged.data = "abc\r\ndef\x1Aghi";
  dictionary_writer::append_index_record(&damaged.index, "a", 0, 3);
  dictionary_writer::append_index_record(&damaged.index, "b", 2, 9);
  dictionary_writer::append_index_record(&damaged.index, "c", 9, 4);
  dictionary_writer::append_index_record(&damaged.index, std::string(60, 'd'), 0, 5000);
  dictionary_writer::append_index_record(&damaged.index, "e", -1, 2);
  // Paired with the Spanish files that were built above, opened with highest numbers 4 and 2.
  write("damaged", raw(damaged, spanish_files, 4, 2));
  return 0;
}
