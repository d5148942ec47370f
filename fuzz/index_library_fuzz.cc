// Fuzz target of the index library: two dictionaries, one a direction, opened through streams
// over memory-backed files (the same reading code as for files on disk), then lookups, then the
// release. The dictionaries are either the input's own bytes, or written by the dictionary
// writer from two text sources of the input; then every headword the writer stored once must
// give back its own record.
//
// Input layout:
//   byte  0     bit 0: the rest holds text sources (else raw files); bit 1: the writer pads
//               each index to its highest record number + 1 records, as the add-in's are
//   bytes 1-4   the highest record numbers of directions 1 and 2, each two bytes
//               little-endian, signed; from 0 up taken modulo 20731 (the add-in's largest is
//               20730)
//   raw files:  two bytes each, little-endian, the lengths of index file 1, data file 1 and
//               index file 2 (each cut to what follows); those three files, and the rest is
//               data file 2
//   sources:    the source of direction 1 up to the first 0 byte, and the rest is the source
//               of direction 2 (lines "headword TAB record", as the dictionary writer reads)
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/check.h"
#include "fuzz/support/input_bytes.h"
#include "fuzz/support/written_dictionary.h"
#include "index_library/src/dictionary.h"
#include "index_library/src/index_record.h"
#include "tools/dictionary/dictionary_writer.h"

namespace {

constexpr int32_t kRecordNumbers = 20731;

// Returns a stream over a file in memory that holds `bytes`, or null. The data file is read by
// positioned reads of its descriptor, so a stream without one (fmemopen) would not do.
std::FILE* open_memory(std::string_view bytes) {
  const int file = memfd_create("itzdic03_fuzz", 0);
  if (file < 0) return nullptr;
  if (write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    close(file);
    return nullptr;
  }
  std::FILE* stream = fdopen(file, "rb");
  if (stream == nullptr) close(file);
  return stream;
}

int32_t highest_record(fuzzing::InputBytes& input) {
  const auto value = static_cast<int16_t>(input.int16());
  return value < 0 ? value : value % kRecordNumbers;
}

struct DirectionFiles {
  std::string index;
  std::string data;
  int32_t highest = 0;
};

// The records whose headwords look_up_near_words takes: enough for every input of the raw
// layout, and the real records of a padded index, whose padding repeats its last one.
constexpr std::size_t kNearWordRecords = 256;

// The headwords of the index's first whole records, and words next to them.
std::vector<std::string> words_of(std::string_view index) {
  std::vector<std::string> words = {""};
  index = index.substr(0, kNearWordRecords * itzdic03::kIndexRecordSize);
  for (std::size_t at = 0; at + itzdic03::kIndexRecordSize <= index.size();
       at += itzdic03::kIndexRecordSize) {
    const std::string headword(
        itzdic03::decode_index_record(reinterpret_cast<const unsigned char*>(index.data()) + at)
            .headword());
    words.push_back(headword);
    words.push_back(headword + "a");
    if (!headword.empty()) words.push_back(headword.substr(0, headword.size() - 1));
  }
  return words;
}

// Looks every word of both indexes up in all three direction texts: whatever the files hold,
// the entry buffer holds a NUL, and a miss writes the not-found text.
void look_up_near_words(itzdic03::Dictionary& dictionary, const DirectionFiles (&files)[2]) {
  char entry[itzdic03::kEntryBufferSize];
  for (const DirectionFiles& direction_files : files) {
    for (const std::string& word : words_of(direction_files.index)) {
      for (const char* direction : {"1", "2", "3"}) {
        const int32_t found = dictionary.itzulpena_lortu(word.c_str(), direction, entry);
        fuzzing::require(strnlen(entry, sizeof entry) < sizeof entry, "no NUL in the entry");
        fuzzing::require(found != 0 || std::strcmp(entry, itzdic03::kNotFoundText) == 0,
                         "a miss without the not-found text");
      }
    }
  }
}

bool open(itzdic03::Dictionary& dictionary, const DirectionFiles (&files)[2]) {
  return dictionary.adopt(
      {open_memory(files[0].data), open_memory(files[0].index), files[0].highest},
      {open_memory(files[1].data), open_memory(files[1].index), files[1].highest});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::InputBytes input(data, size);
  const uint8_t mode = input.byte();
  const bool written = (mode & 1) != 0;
  const bool padded = (mode & 2) != 0;
  DirectionFiles files[2];
  files[0].highest = highest_record(input);
  files[1].highest = highest_record(input);

  fuzzing::WrittenDirection sources[2];
  if (written) {
    const std::string_view texts[2] = {input.piece_until('\0'), input.rest()};
    for (int d = 0; d < 2; ++d) {
      std::string error;
      dictionary_writer::DictionaryFiles built;
      if (!dictionary_writer::parse_source(texts[d], &sources[d].entries, &error)) return 0;
      const std::size_t pad_to = padded && files[d].highest >= 0 ? files[d].highest + 1 : 0;
      if (!dictionary_writer::build_dictionary(sources[d].entries, pad_to, &built, &error)) {
        return 0;
      }
      // The padding records are written only with the file; the lookup must see them.
      files[d].index.reserve(built.index.size() +
                             built.padding_records * itzdic03::kIndexRecordSize);
      files[d].index = built.index;
      for (std::size_t k = 0; k < built.padding_records; ++k) {
        files[d].index.append(built.index, built.index.size() - itzdic03::kIndexRecordSize,
                              itzdic03::kIndexRecordSize);
      }
      files[d].data = std::move(built.data);
      sources[d].index = files[d].index;
      sources[d].highest = files[d].highest;
    }
  } else {
    const std::size_t index_1 = input.int16();
    const std::size_t data_1 = input.int16();
    const std::size_t index_2 = input.int16();
    files[0].index = input.piece(index_1);
    files[0].data = input.piece(data_1);
    files[1].index = input.piece(index_2);
    files[1].data = input.rest();
  }

  itzdic03::Dictionary dictionary;
  if (open(dictionary, files)) {
    if (written) {
      fuzzing::check_written_headwords(dictionary, "1", sources[0]);
      fuzzing::check_written_headwords(dictionary, "2", sources[1]);
    }
    look_up_near_words(dictionary, files);
  } else {
    fuzzing::require(!written, "the written dictionary does not open");
  }
  dictionary.close();
  return 0;
}
