// Fat strings: 16-bit character strings ended by 0.
#include "lemmatizer_library/engine/fat_str.h"

#include <cstring>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"

namespace fst {
namespace {

// One buffer shared by every THIN_TO_TEMP_FAT call; each call overwrites what the previous one
// returned.
FatChar* g_temp_fat = nullptr;  // the temporary fat buffer
std::size_t g_temp_fat_capacity = 0;

void widen(const char* text, std::size_t length, FatChar* into) {
  // Goes through unsigned char so a byte such as 0xE9 widens to 233 rather than a sign-extended
  // value.
  for (std::size_t i = 0; i < length; ++i) into[i] = static_cast<unsigned char>(text[i]);
  into[length] = 0;
}

void mix(std::uint32_t& h, std::uint32_t byte) {
  // PJW step: shift the byte in, then fold the top four bits back into bits 4 to 7 and clear them,
  // keeping h below 2^28.
  h = (h << 4) + byte;
  std::uint32_t g = h & 0xF0000000u;
  if (g != 0) {
    h ^= g >> 24;
    h &= ~g;
  }
}

}  // namespace

FatChar* MAKE_FAT_STR(std::int32_t length, const char* routine) {
  // A negative length still yields a string holding just its terminating 0.
  std::size_t count = length < 0 ? 1 : static_cast<std::size_t>(length) + 1;
  return static_cast<FatChar*>(allocate_zeroed_or_fatal(count, sizeof(FatChar), routine));
}

FatChar* THIN_TO_FAT(const char* text) {
  std::size_t length = std::strlen(text);
  auto* fat =
      static_cast<FatChar*>(allocate_or_fatal((length + 1) * sizeof(FatChar), "THIN_TO_FAT"));
  widen(text, length, fat);
  return fat;
}

FatChar* THIN_TO_TEMP_FAT(const char* text) {
  std::size_t length = std::strlen(text);
  // The capacity counts the terminating 0, so a text whose length equals the capacity no longer
  // fits.
  if (g_temp_fat == nullptr || length >= g_temp_fat_capacity) {
    // The new buffer is taken before the old one is released, so a failed allocation leaves the
    // previous buffer in place.
    auto* buffer = static_cast<FatChar*>(
        allocate_zeroed_or_fatal(length + 1, sizeof(FatChar), "THIN_TO_TEMP_FAT"));
    release(g_temp_fat);
    g_temp_fat = buffer;
    g_temp_fat_capacity = length + 1;
  }
  widen(text, length, g_temp_fat);
  return g_temp_fat;
}

int FAT_STR_LENGTH(const FatChar* string) {
  int length = 0;
  while (string[length] != 0) ++length;
  return length;
}

int FAT_STR_COMPARE(const FatChar* a, const FatChar* b) {
  if (a == b) return 0;
  for (;; ++a, ++b) {
    // Characters compare as unsigned 16-bit values; where one string ends, its 0 is below the
    // other's character, which puts a prefix first.
    if (*a != *b) return *a < *b ? -1 : 1;
    if (*a == 0) return 0;
  }
}

FatChar* FAT_STR_COPY(FatChar* destination, const FatChar* source) {
  // The length + 1 includes the terminating 0.
  std::memcpy(destination, source, (FAT_STR_LENGTH(source) + 1) * sizeof(FatChar));
  return destination;
}

FatChar* FAT_STR_DUP(const FatChar* string) {
  auto* copy = static_cast<FatChar*>(
      allocate_or_fatal((FAT_STR_LENGTH(string) + 1) * sizeof(FatChar), "FAT_STR_DUP"));
  return FAT_STR_COPY(copy, string);
}

FatChar* INT_TO_FAT_STR(std::int32_t value) {
  // MAKE_FAT_STR(1) gives two zeroed characters, so the string is already ended after the one that
  // is set.
  FatChar* fat = MAKE_FAT_STR(1, "INT_TO_FAT_STR");
  // Only the low 16 bits are kept: 0x12345 becomes 0x2345.
  fat[0] = static_cast<FatChar>(value & 0xFFFF);
  return fat;
}

FatChar* CHAR_TO_FAT_STR(FatChar character) {
  FatChar* fat = MAKE_FAT_STR(1, "CHAR_TO_FAT_STR");
  fat[0] = character;
  return fat;
}

std::uint32_t FAT_STR_HASH(const FatChar* string) {
  std::uint32_t h = 0;
  for (; *string != 0; ++string) {
    std::uint32_t high = *string >> 8;
    // A character below 256 mixes a single byte, so widened 8-bit text hashes as its bytes would;
    // 0x0141 mixes 0x01 and then 0x41.
    if (high != 0) mix(h, high);
    mix(h, *string & 0xFFu);
  }
  return h;
}

int PRINT_FAT_STR(const FatChar* string, std::FILE* stream) {
  int count = 0;
  for (; *string != 0; ++string) {
    if (*string < 256) {
      io_print(stream, "%c", static_cast<int>(*string));
      count += 1;
    } else {
      io_print(stream, "<%d,%d>", *string >> 8, *string & 0xFF);
      count += 5;
    }
  }
  return count;
}

}  // namespace fst
