// The index records of one direction in memory, and the bisection over them. Record numbers
// are 64-bit so that neither the midpoint of two 32-bit record numbers nor the byte position
// 68 * mid can overflow.
#include "index_library/src/index_table.h"

#include <sys/types.h>

#include <algorithm>
#include <new>

namespace itzdic03 {

std::optional<IndexTable> IndexTable::read(std::FILE* index, int32_t highest_record) {
  if (fseeko(index, 0, SEEK_END) != 0) return std::nullopt;
  const int64_t size = ftello(index);
  if (size < 0 || fseeko(index, 0, SEEK_SET) != 0) return std::nullopt;
  // Only whole records are kept, and never more than the file holds, whatever the highest
  // record number says.
  const int64_t wanted = int64_t{std::max<int32_t>(highest_record, 0)} + 1;
  const int64_t count = std::min(wanted, size / int64_t{kIndexRecordSize});
  if (count == 0) return std::nullopt;
  const auto byte_count = static_cast<std::size_t>(count) * kIndexRecordSize;
  std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[byte_count]);
  if (bytes == nullptr) return std::nullopt;
  // A file that shrank since its size was taken gives fewer records.
  const auto held =
      static_cast<int64_t>(std::fread(bytes.get(), 1, byte_count, index) / kIndexRecordSize);
  if (held == 0) return std::nullopt;
  return IndexTable(std::move(bytes), held);
}

std::optional<IndexRecord> IndexTable::bisect(std::string_view word, int64_t low,
                                              int64_t high) const {
  for (;;) {
    const int64_t mid = (low + high) / 2;
    if (mid < low) return std::nullopt;
    // Past the records held: the record there is missing or cut, and the search ends.
    if (mid >= record_count_) return std::nullopt;
    const int order = compare_headwords(word, stored_headword(record_bytes(mid)));
    if (order == 0) return record(mid);
    if (order < 0) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
}

}  // namespace itzdic03
