// Fat strings: arrays of unsigned 16-bit characters ended by the character 0, in which every
// label name, package name and keyword is held. 8-bit text is widened by zero extension (no
// code page). Fat strings made here come from the engine's allocator (memory.h) and are given
// back with release(), or with free_name() where they may be shared (property.h).
#ifndef ZZ_LEMMATIZER_ENGINE_FAT_STR_H_
#define ZZ_LEMMATIZER_ENGINE_FAT_STR_H_

#include <cstdint>
#include <cstdio>

namespace fst {

using FatChar = std::uint16_t;

// Returns a new fat string widened from `text`. Out of memory is fatal ("THIN_TO_FAT").
FatChar* THIN_TO_FAT(const char* text);

// Returns the process-wide temporary buffer holding `text` widened; valid until the next call.
// The buffer is reused while the text is shorter than its capacity, else remade to exactly
// length + 1 characters. Out of memory is fatal ("THIN_TO_TEMP_FAT").
FatChar* THIN_TO_TEMP_FAT(const char* text);

// Returns the number of characters before the 0.
int FAT_STR_LENGTH(const FatChar* string);

// Returns -1, 0 or 1 by unsigned character order, a prefix first; 0 at once for one string.
int FAT_STR_COMPARE(const FatChar* a, const FatChar* b);

// Copies `source` with its 0 into `destination`, which must have room; returns `destination`.
FatChar* FAT_STR_COPY(FatChar* destination, const FatChar* source);

// Returns a new copy of `string`. Out of memory is fatal ("FAT_STR_DUP").
FatChar* FAT_STR_DUP(const FatChar* string);

// Returns a new one-character string of the low 16 bits of `value` ("INT_TO_FAT_STR").
FatChar* INT_TO_FAT_STR(std::int32_t value);

// Returns a new one-character string of `character` ("CHAR_TO_FAT_STR").
FatChar* CHAR_TO_FAT_STR(FatChar character);

// Returns a new fat string of `length` characters, all 0, and its terminating 0; for readers
// that fill a string they have counted. Out of memory is fatal (`routine`).
FatChar* MAKE_FAT_STR(std::int32_t length, const char* routine);

// Returns the PJW hash of the string: a character whose high byte is not 0 mixes its high
// byte, then its low byte; any other mixes its low byte only.
std::uint32_t FAT_STR_HASH(const FatChar* string);

// Writes the string through the I/O operations table: a character below 256 as that byte,
// counted 1; any other as "<%d,%d>" (high byte, low byte), counted 5. Returns the count.
int PRINT_FAT_STR(const FatChar* string, std::FILE* stream);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_FAT_STR_H_
