/*
 * Checks one direction of an opened dictionary against what the writer was given. It groups the
 * entries' records by headword, walks the index records that the lookup can reach, and looks up
 * each new headword. It requires the found record only when the headword has a single entry and
 * every index record is reachable.
 */
#include "fuzz/support/written_dictionary.h"

#include <map>
#include <string>

#include "fuzz/support/check.h"
#include "index_library/src/index_record.h"

namespace fuzzing {

void check_written_headwords(itzdic03::Dictionary& dictionary, const char* direction,
                             const WrittenDirection& written) {
  std::map<std::string_view, std::vector<const std::string*>> records_of;
  for (const dictionary_writer::SourceEntry& entry : written.entries) {
    records_of[entry.headword].push_back(&entry.record);
  }
  const std::size_t count = written.index.size() / itzdic03::kIndexRecordSize;
  // For example, 10 index records with highest 9 are all reachable, but highest 10 or -1 is not.
  const bool all_visitable =
      written.highest >= 0 && static_cast<std::size_t>(written.highest) < count;
  char entry[itzdic03::kEntryBufferSize];
  std::string previous;
  for (std::size_t k = 0; k < count; ++k) {
    // Record 0 is always looked up; later records only up to highest, so a negative highest stops
    // the walk after record 0.
    if (k > 0 && (written.highest < 0 || k > static_cast<std::size_t>(written.highest))) break;
    const std::string headword(
        itzdic03::decode_index_record(reinterpret_cast<const unsigned char*>(written.index.data()) +
                                      k * itzdic03::kIndexRecordSize)
            .headword());
    // The index is sorted, so the copies of a record (the padding among them) stand together.
    if (k > 0 && headword == previous) continue;
    previous = headword;
    const int32_t found = dictionary.itzulpena_lortu(headword.c_str(), direction, entry);
    const auto records = records_of.find(headword);
    require(records != records_of.end(), "an index headword that no entry holds");
    // Headwords of several entries, or from a file that is not wholly reachable, are still looked
    // up, but their answer is not checked.
    if (records->second.size() != 1 || !all_visitable) continue;
    require(found == 1, "a stored headword is not found");
    require(std::string_view(entry) == *records->second.front(),
            "a stored headword gives back another record");
  }
}

}  // namespace fuzzing
