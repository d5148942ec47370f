// The records of one index file, read into memory once when the dictionary opens, and the
// bisection over them: a lookup makes no system call for the index.
#ifndef ZZ_INDEX_LIBRARY_INDEX_TABLE_H_
#define ZZ_INDEX_LIBRARY_INDEX_TABLE_H_

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "index_library/src/index_record.h"

namespace itzdic03 {

class IndexTable {
 public:
  // Reads records 0 to `highest_record` of `index` (record 0 alone when `highest_record` is
  // below 1), in one read from its start. A file that ends first gives the whole records it
  // holds; a record cut by the end of the file is not kept. Allocates at most the size of the
  // file. Returns nothing when the stream cannot be positioned, record 0 cannot be read whole
  // or the memory cannot be had.
  static std::optional<IndexTable> read(std::FILE* index, int32_t highest_record);

  // Returns record 0, and its headword (a view into the table).
  IndexRecord first() const { return record(0); }
  std::string_view first_headword() const { return stored_headword(record_bytes(0)); }

  // Looks `word` up among records `low` to `high`, halving the range at each step
  // (mid = (low + high) / 2, truncated toward zero). Returns the first record that it lands on
  // whose headword equals `word`; nothing when the range runs empty, or at once when it lands
  // on a record that the table does not hold (the other half is not tried), as a bisection
  // reading the file would end at a record it cannot read. Requires low >= 0.
  std::optional<IndexRecord> bisect(std::string_view word, int64_t low, int64_t high) const;

  // The number of records held.
  int64_t record_count() const { return record_count_; }

 private:
  IndexTable(std::unique_ptr<unsigned char[]> bytes, int64_t record_count)
      : bytes_(std::move(bytes)), record_count_(record_count) {}

  const unsigned char* record_bytes(int64_t number) const {
    return bytes_.get() + number * int64_t{kIndexRecordSize};
  }
  IndexRecord record(int64_t number) const { return decode_index_record(record_bytes(number)); }

  std::unique_ptr<unsigned char[]> bytes_;  // record_count_ records of 68 bytes, as stored
  int64_t record_count_;
};

}  // namespace itzdic03

#endif  // ZZ_INDEX_LIBRARY_INDEX_TABLE_H_
