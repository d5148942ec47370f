// Reading index records and the recursive bisection over an index file.
#ifndef ZZ_INDEX_LIBRARY_INDEX_SEARCH_H_
#define ZZ_INDEX_LIBRARY_INDEX_SEARCH_H_

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "index_library/src/index_record.h"

namespace itzdic03 {

// Positions `index` at record `number` and reads its 68 bytes: one positioning and one read.
// Returns nothing when the positioning fails or fewer than 68 bytes can be read.
std::optional<IndexRecord> read_index_record(std::FILE* index, int64_t number);

// Looks `word` up among records `low` to `high` of `index`, halving the range at each level
// (mid = (low + high) / 2, truncated toward zero). Returns the first record that it lands on
// whose headword equals `word`; nothing when the range runs empty, or at once when a record
// cannot be read (the other half is not tried).
std::optional<IndexRecord> bisect(std::string_view word, int64_t low, int64_t high,
                                  std::FILE* index);

}  // namespace itzdic03

#endif  // ZZ_INDEX_LIBRARY_INDEX_SEARCH_H_
