// The index file format, shared by the library's reader and the dictionary writer.
//
// An index file is a sequence of 68-byte records and nothing else; record k lies at byte
// 68 * k. Records ascend by headword, bytes compared as unsigned values, a text before every
// longer text that begins with it.
//
//   offset  size  meaning
//   0       60    headword, lemmatizer notation, NUL-terminated within the field (at most 59
//                 bytes of text; the bytes after the NUL carry nothing)
//   60      4     start offset: signed 32-bit little-endian byte offset of the entry record in
//                 the data file of the same direction (inclusive)
//   64      4     end offset: the same, one past the last byte of the entry record
//
// Example: bytes 60-63 "10 27 00 00" are the start offset 0x2710 = 10000.
//
// Offsets count the bytes of the data file as stored. The data file is read in text mode, in
// which a CR LF pair is delivered as one LF; an entry record never holds an LF, so its range
// is delivered byte for byte. The writer ends each record with CR LF, so a record whose last
// byte is a CR is followed by a CR and never merges with the line end.
#ifndef ZZ_INDEX_LIBRARY_INDEX_RECORD_H_
#define ZZ_INDEX_LIBRARY_INDEX_RECORD_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace itzdic03 {

inline constexpr std::size_t kIndexRecordSize = 68;
inline constexpr std::size_t kHeadwordFieldSize = 60;
inline constexpr std::size_t kMaxHeadwordLength = kHeadwordFieldSize - 1;
inline constexpr std::size_t kMaxEntryRecordLength = 4095;

struct IndexRecord {
  std::array<char, kHeadwordFieldSize> headword_field{};
  int32_t start = 0;
  int32_t end = 0;

  // Returns the headword: the field's bytes up to its first NUL, or all 60 bytes when the
  // field holds none (such a headword is longer than any word that can be looked up).
  std::string_view headword() const;
};

// Returns the headword of the record stored at `bytes`, as IndexRecord::headword does,
// without decoding the rest of the record.
std::string_view stored_headword(const unsigned char* bytes);

// Decodes the 68 bytes at `bytes`.
IndexRecord decode_index_record(const unsigned char* bytes);

// Encodes `record` into the 68 bytes at `bytes`.
void encode_index_record(const IndexRecord& record, unsigned char* bytes);

// Returns <0, 0 or >0 as `a` sorts before, with or after `b` in index order.
int compare_headwords(std::string_view a, std::string_view b);

}  // namespace itzdic03

#endif  // ZZ_INDEX_LIBRARY_INDEX_RECORD_H_
