// The dictionary writer: checks, sorts, scrambles and lays out the entries.
#include "tools/dictionary/dictionary_writer.h"

#include <algorithm>
#include <limits>
#include <map>

#include "index_library/src/entry_scrambling.h"
#include "index_library/src/index_record.h"
#include "platform/output_files/output_file.h"
#include "platform/text/message_text.h"
#include "platform/text/text_lines.h"
#include "tools/notation/notation_check.h"

namespace dictionary_writer {
namespace {

using itzdic03::kHeadwordFieldSize;
using itzdic03::kMaxEntryRecordLength;
using itzdic03::kMaxHeadwordLength;

// Each scrambled record is followed by CR LF in the data file, but an index record's end offset
// stops before it. The next record therefore starts two bytes after the previous end: "bbb" placed
// at 2 ends at 5, and the next record starts at 7.
constexpr std::string_view kRecordEnd = "\r\n";

// The headword passes through platform::printable_ansi before quoting, so a message never carries
// raw control bytes; a NUL, for example, appears as \x00.
std::string quoted(std::string_view text) { return "\"" + platform::printable_ansi(text) + "\""; }

// Builds the message prefix `line N: entry "headword": `. A line of 0 means the entry has no
// source line, and only `entry "headword": ` is given.
std::string describe(const SourceEntry& entry) {
  const std::string where = entry.line > 0 ? "line " + std::to_string(entry.line) + ": " : "";
  return where + "entry " + quoted(entry.headword) + ": ";
}

// Only the low four bits are used, so hex_digit(b >> 4) followed by hex_digit(b) spells one byte
// in two digits; 0x1A gives '1' then 'A'.
char hex_digit(int value) { return "0123456789ABCDEF"[value & 0xF]; }

// Returns the empty text when `entry` can be stored, otherwise why not.
std::string check_entry(const SourceEntry& entry) {
  // Checks run in this order and stop at the first problem, so an entry with several faults is
  // reported for the first only. kMaxHeadwordLength allows a 59-byte headword and refuses one of
  // 60.
  if (entry.headword.size() > kMaxHeadwordLength) {
    return describe(entry) + "headword of " + std::to_string(entry.headword.size()) +
           " bytes, and a headword holds at most " + std::to_string(kMaxHeadwordLength);
  }
  if (entry.headword.find('\0') != std::string::npos) {
    return describe(entry) + "headword holds a NUL byte";
  }
  if (entry.record.size() > kMaxEntryRecordLength) {
    return describe(entry) + "entry record of " + std::to_string(entry.record.size()) +
           " bytes, and a record holds at most " + std::to_string(kMaxEntryRecordLength);
  }
  // Each byte is read as unsigned char so that 0xFF compares equal where char is signed. Only the
  // first forbidden byte is named.
  for (const char c : entry.record) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0x00 || b == 0x0A || b == 0x1A || b == 0xFF) {
      return describe(entry) + "entry record holds the byte 0x" + hex_digit(b >> 4) + hex_digit(b) +
             ", which the scrambling cannot carry";
    }
  }
  // The empty text is the only answer that means the entry can be stored.
  return {};
}

}  // namespace

// Entries are gathered into `parsed` and moved out only on success, so `entries` stays unchanged
// when any line lacks a TAB. A line is split at its first TAB, so later TABs stay in the record.
// The tests show that empty lines are skipped but still counted in the line numbers, and that a CR
// before LF is removed.
bool parse_source(std::string_view text, std::vector<SourceEntry>* entries, std::string* error) {
  std::vector<SourceEntry> parsed;
  std::size_t bad_line = 0;
  platform::for_each_line(text, [&](std::size_t line_number, std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      // Only the first line without a TAB is kept; later lines are still visited, but their faults
      // are not reported.
      if (bad_line == 0) bad_line = line_number;
      return;
    }
    parsed.push_back(
        {std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)), line_number});
  });
  if (bad_line != 0) {
    *error = "line " + std::to_string(bad_line) + ": no TAB after the headword";
    return false;
  }
  *entries = std::move(parsed);
  return true;
}

// The map's string_view keys point into `entries`, which outlives the map inside this call. A
// repeated headword is reported at each later entry, naming the line where it first appeared. A
// headword can draw both warnings, and warnings come in source order.
std::vector<std::string> source_warnings(const std::vector<SourceEntry>& entries) {
  std::vector<std::string> warnings;
  std::map<std::string_view, std::size_t> first_line;
  for (const SourceEntry& entry : entries) {
    const auto [first, added] = first_line.emplace(entry.headword, entry.line);
    if (!added) {
      warnings.push_back(describe(entry) + "the headword of line " + std::to_string(first->second) +
                         " too: a lookup finds only one of them");
    }
    // notation_of yields a text only when the headword is not already in the notation; that text
    // is the headword as it should be written ("Etxe" gives "9etxe").
    if (const std::optional<std::string> written = tools::notation_of(entry.headword)) {
      warnings.push_back(describe(entry) +
                         "the headword is not in the lemmatizer notation, so no lookup asks for "
                         "it (written so, it is " +
                         quoted(*written) + ")");
    }
  }
  return warnings;
}

bool build_dictionary(std::vector<SourceEntry> entries, std::size_t pad_to_records,
                      DictionaryFiles* files, std::string* error) {
  // Every refusal happens before `files` is assigned, so on false the caller's files are left as
  // they were.
  if (entries.empty()) {
    *error = "no entry to write";
    return false;
  }
  // Padding counts toward the limit too. kMaxIndexRecords is 0x7FFFFFFF / 68 = 31580641, the most
  // 68-byte records whose bytes all lie at 32-bit signed offsets.
  if (std::max(entries.size(), pad_to_records) > kMaxIndexRecords) {
    *error = "an index of more than " + std::to_string(kMaxIndexRecords) +
             " records would not fit 32-bit file offsets";
    return false;
  }
  for (const SourceEntry& entry : entries) {
    if (std::string problem = check_entry(entry); !problem.empty()) {
      *error = problem;
      return false;
    }
  }
  // The sort is stable, so entries with the same headword keep their source order. The comparison
  // is by unsigned bytes, putting "9a" before "z", "z" before "zu", and both before "\xE9ter".
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return itzdic03::compare_headwords(a.headword, b.headword) < 0;
  });

  DictionaryFiles built;
  int32_t start = 0, end = 0;
  for (const SourceEntry& entry : entries) {
    // `next_start` is the offset just past this record and its CR LF. It is checked against
    // INT32_MAX before `start` and `end` are narrowed, so neither can wrap. The offsets use the
    // plain length, which scramble keeps, because it rewrites a copy of the record in place.
    const std::size_t next_start = built.data.size() + entry.record.size() + kRecordEnd.size();
    if (next_start > std::size_t{std::numeric_limits<int32_t>::max()}) {
      *error = describe(entry) + "data file too long for 32-bit offsets";
      return false;
    }
    start = static_cast<int32_t>(built.data.size());
    end = static_cast<int32_t>(start + entry.record.size());
    built.data += scramble(entry.record);
    built.data += kRecordEnd;
    append_index_record(&built.index, entry.headword, start, end);
  }
  // No padding is added when `pad_to_records` does not exceed the entry count; 2 entries padded to
  // 1 get 0 padding records.
  built.padding_records = pad_to_records > entries.size() ? pad_to_records - entries.size() : 0;
  *files = std::move(built);
  return true;
}

// Both output files are opened and written, and both are finished before either is committed. A
// failure while writing or finishing either file throws before any commit. Every OutputFileError
// becomes `error` and false.
bool write_dictionary_files(const DictionaryFiles& files, const std::string& index_path,
                            const std::string& data_path, std::string* error) {
  try {
    platform::OutputFile index(index_path);
    platform::OutputFile data(data_path);
    index.write(files.index);
    if (files.padding_records > 0) {
      // The padding is written in chunks of whole records, so that a large count costs no
      // more memory than a small one.
      constexpr std::size_t kChunkRecords = 1024;
      // The index is never empty here: `padding_records` is non-zero only when build_dictionary
      // succeeded, and that needs at least one entry.
      const std::string_view last_record =
          std::string_view(files.index).substr(files.index.size() - itzdic03::kIndexRecordSize);
      std::string chunk;
      // The chunk holds at most 1024 copies of the last record. Each round writes a prefix of it,
      // so 3000 padding records go out as 1024, 1024 and 952.
      for (std::size_t i = 0; i < std::min(files.padding_records, kChunkRecords); ++i) {
        chunk += last_record;
      }
      for (std::size_t left = files.padding_records; left > 0;) {
        const std::size_t records = std::min(left, kChunkRecords);
        index.write(std::string_view(chunk).substr(0, records * itzdic03::kIndexRecordSize));
        left -= records;
      }
    }
    data.write(files.data);
    index.finish();
    data.finish();
    index.commit();
    data.commit();
    return true;
  } catch (const platform::OutputFileError& failure) {
    *error = failure.what();
    return false;
  }
}

// testua_argitu gets only a pointer and rewrites the text in place, so it works on a copy. That
// copy is a std::string, which keeps a NUL after its bytes.
std::string scramble(std::string_view plain) {
  std::string text(plain);
  itzdic03::testua_argitu(text.data());
  return text;
}

// The headword field is copied raw, with no check of its bytes, and is cut to kHeadwordFieldSize
// bytes if longer. That allows both well-formed and damaged index files to be built.
void append_index_record(std::string* index, std::string_view headword_field, int32_t start,
                         int32_t end) {
  itzdic03::IndexRecord record;
  std::copy_n(headword_field.begin(), std::min(headword_field.size(), kHeadwordFieldSize),
              record.headword_field.begin());
  record.start = start;
  record.end = end;
  unsigned char bytes[itzdic03::kIndexRecordSize];
  itzdic03::encode_index_record(record, bytes);
  index->append(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace dictionary_writer
