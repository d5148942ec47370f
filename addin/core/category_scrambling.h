// The scrambling of category table records, shared by the add-in's reader and the category
// table writer in tools/: each byte of a record is XORed with the key byte at its position
// modulo 10, the position counted from 0 in every record. Every byte is transformed, none is
// exempt, and the same operation scrambles and unscrambles.
//
// Category table file: records one after another, nothing before, between or after them:
//   4 bytes  the record length n in decimal digits, leading zeros as needed (not scrambled)
//   n bytes  the scrambled record; plain, it is the tag, a TAB and the label (a further TAB
//            and what follows it are ignored)
// Example: the plain record "IZE\tiz." (7 bytes) is stored as "0007" and 7 scrambled bytes.
#ifndef ZZ_ADDIN_CORE_CATEGORY_SCRAMBLING_H_
#define ZZ_ADDIN_CORE_CATEGORY_SCRAMBLING_H_

#include <string>
#include <string_view>

namespace addin {

inline constexpr std::string_view kCategoryKey = "Trb5Kat3Zq";
static_assert(kCategoryKey.size() == 10);

inline constexpr size_t kCategoryLengthDigits = 4;
inline constexpr size_t kMaxCategoryRecordLength = 9999;

// Scrambles or unscrambles `record` in place.
inline void scramble_category_record(std::string& record) {
  for (size_t i = 0; i < record.size(); ++i) {
    record[i] = static_cast<char>(record[i] ^ kCategoryKey[i % kCategoryKey.size()]);
  }
}

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_CATEGORY_SCRAMBLING_H_
