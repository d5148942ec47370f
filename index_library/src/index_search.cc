// Index record reads and the bisection. Record numbers are 64-bit here so that neither the
// midpoint of two 32-bit record numbers nor the byte position 68 * mid can overflow.
#include "index_library/src/index_search.h"

#include <sys/types.h>

namespace itzdic03 {

std::optional<IndexRecord> read_index_record(std::FILE* index, int64_t number) {
  unsigned char bytes[kIndexRecordSize];
  if (fseeko(index, static_cast<off_t>(number * int64_t{kIndexRecordSize}), SEEK_SET) != 0) {
    return std::nullopt;
  }
  if (std::fread(bytes, 1, sizeof bytes, index) != sizeof bytes) return std::nullopt;
  return decode_index_record(bytes);
}

std::optional<IndexRecord> bisect(std::string_view word, int64_t low, int64_t high,
                                  std::FILE* index) {
  const int64_t mid = (low + high) / 2;
  if (mid < low) return std::nullopt;
  std::optional<IndexRecord> record = read_index_record(index, mid);
  if (!record) return std::nullopt;
  const int order = compare_headwords(word, record->headword());
  if (order == 0) return record;
  if (order < 0) return bisect(word, low, mid - 1, index);
  return bisect(word, mid + 1, high, index);
}

}  // namespace itzdic03
