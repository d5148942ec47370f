// Builds a dictionary's index file and data file from a text source, for the sample data and
// for the tests of the index library.
//
// Text source: bytes in the system's code page, one entry a line (LF or CR LF), empty lines
// skipped: the headword in lemmatizer notation, a TAB, and the entry record (whose own fields
// are separated by TAB). The headwords are sorted by unsigned bytes (entries of the same
// headword keep their order), each record is scrambled with the entry scrambling key and
// written to the data file followed by CR LF, and the index file gets one record per entry.
#ifndef ZZ_TOOLS_DICTIONARY_WRITER_H_
#define ZZ_TOOLS_DICTIONARY_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dictionary_writer {

struct SourceEntry {
  std::string headword;
  std::string record;
  std::size_t line = 0;  // the entry's line in its source, 0 when it has none
};

// The most records an index file may hold: its every byte must lie at a 32-bit signed file
// offset.
inline constexpr std::size_t kMaxIndexRecords = 0x7FFFFFFF / 68;

// The two files of a dictionary. The index file is `index` followed by `padding_records`
// copies of its last record, written out only when the file is written.
struct DictionaryFiles {
  std::string index;
  std::string data;
  std::size_t padding_records = 0;
};

// Parses a text source into entries, each with its line. Returns false, with `error` naming
// the line, for a non-empty line without TAB.
bool parse_source(std::string_view text, std::vector<SourceEntry>* entries, std::string* error);

// Returns the messages about entries that can be stored but not all found: a headword that an
// earlier entry has too (a lookup finds one of them only), naming both lines; a headword not
// in the lemmatizer notation (a lookup never asks for it), naming its line and its notation.
std::vector<std::string> source_warnings(const std::vector<SourceEntry>& entries);

// Lays out the two files of `entries`. The index is padded to `pad_to_records` records, when
// it has fewer, by repeating its last record, so that a reader whose highest record number
// is fixed still finds every headword. Refuses, with `error` naming the entry (its line and
// its headword, quoted) and `files` untouched: no entry at all, a headword of 60 bytes or more or
// holding a NUL, an entry record over 4095 bytes or holding a byte that the scrambling cannot carry
// (0x00, 0x0A, 0x1A, 0xFF), a data file too long for 32-bit offsets, and an index of more than
// kMaxIndexRecords records.
bool build_dictionary(std::vector<SourceEntry> entries, std::size_t pad_to_records,
                      DictionaryFiles* files, std::string* error);

// Writes both files, each through a temporary file that replaces it only when both are
// complete. On failure returns false with `error` naming the file and the reason; a file that
// existed before is then untouched and no temporary file is left behind. Requires two paths
// of different files.
bool write_dictionary_files(const DictionaryFiles& files, const std::string& index_path,
                            const std::string& data_path, std::string* error);

// Returns the scrambled form of `plain`. Requires that it hold none of 0x00, 0x0A, 0x1A, 0xFF.
std::string scramble(std::string_view plain);

// Appends one index record with the raw field bytes given (at most 60; the rest of the field
// is NUL), for building well-formed and damaged index files alike.
void append_index_record(std::string* index, std::string_view headword_field, int32_t start,
                         int32_t end);

}  // namespace dictionary_writer

#endif  // ZZ_TOOLS_DICTIONARY_WRITER_H_
