// Dictionaries that the dictionary writer built from entries, opened through the index
// library, and the check that every headword the writer stored once gives back its own
// record, in the records the lookup may visit.
#ifndef ZZ_FUZZ_SUPPORT_WRITTEN_DICTIONARY_H_
#define ZZ_FUZZ_SUPPORT_WRITTEN_DICTIONARY_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "index_library/src/dictionary.h"
#include "tools/dictionary/dictionary_writer.h"

namespace fuzzing {

// One lookup direction as the writer made it: its entries as the writer was given them (after
// the source reading), its index file, and the highest record number it is opened with.
struct WrittenDirection {
  std::vector<dictionary_writer::SourceEntry> entries;
  std::string_view index;
  std::int32_t highest = 0;
};

// Looks up, in `direction` ("1" or "2") of the open `dictionary`, the headword of every index
// record that the lookup visits (record 0, and 1 to the highest record number when the file
// holds that many) and that stands in one entry only, and aborts unless the lookup answers 1
// and that entry's record. A headword standing in several entries, or a highest record number
// past the file's end (where the bisection may stop early), is looked up without the check.
void check_written_headwords(itzdic03::Dictionary& dictionary, const char* direction,
                             const WrittenDirection& written);

}  // namespace fuzzing

#endif  // ZZ_FUZZ_SUPPORT_WRITTEN_DICTIONARY_H_
