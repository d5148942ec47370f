// Counted 8-bit automation strings, the form in which a lemmatizer hands its result to the
// add-in, which frees it.
//
// Layout of one string, in a single malloc block:
//   offset 0   4 bytes   byte count n, native byte order (does not include the two NULs)
//   offset 4   n bytes   the counted bytes; the string is a pointer to the first of them
//   offset 4+n 2 bytes   0x00 0x00
// Both sides of a library boundary only need the C library's malloc and free, so a string made
// by one library can be freed by another.
#ifndef ZZ_PLATFORM_AUTOMATION_STRING_H_
#define ZZ_PLATFORM_AUTOMATION_STRING_H_

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform::automation {

// Returns a new string holding `count` bytes copied from `bytes` (or zero bytes when `bytes` is
// null), or null when `count` is too large or memory is short. The caller frees it.
inline char* alloc_string(const char* bytes, uint32_t count) {
  if (count > UINT32_MAX - sizeof(uint32_t) - 2) return nullptr;
  char* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + count + 2));
  if (block == nullptr) return nullptr;
  std::memcpy(block, &count, sizeof count);
  char* text = block + sizeof(uint32_t);
  if (bytes != nullptr) {
    std::memcpy(text, bytes, count);
  } else {
    std::memset(text, 0, count);
  }
  text[count] = '\0';
  text[count + 1] = '\0';
  return text;
}

// Returns the byte count of `text`; 0 for null.
inline uint32_t string_length(const char* text) {
  if (text == nullptr) return 0;
  uint32_t count;
  std::memcpy(&count, text - sizeof(uint32_t), sizeof count);
  return count;
}

// Frees a string made by alloc_string; null is ignored.
inline void free_string(char* text) {
  if (text != nullptr) std::free(text - sizeof(uint32_t));
}

}  // namespace platform::automation

#endif  // ZZ_PLATFORM_AUTOMATION_STRING_H_
