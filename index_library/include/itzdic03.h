/* itzdic03: the dictionary index library.
 *
 * Holds the dictionary of both lookup directions on disk: for each direction an index file of
 * 68-byte records sorted by headword and a data file of scrambled entry records. The add-in
 * binds these three functions by name at run time and calls them from one thread:
 * hasieratu once, then any number of itzulpena_lortu, then berreskuratu. */
#ifndef ZZ_ITZDIC03_H_
#define ZZ_ITZDIC03_H_

#include <stdint.h>

#include "platform/export/library_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Size of the caller's entry buffer: at most 4095 bytes of entry record and a NUL. */
#define ITZDIC03_ENTRY_BUFFER_SIZE 4096

/* Opens the data and index files of direction 1 (Basque to Spanish) and direction 2 (Spanish
 * to Basque); a path may use "\" as separator. The highest record numbers bound the bisection
 * of each index file, whose records up to there are read into memory (as far as the file holds
 * them: at most its size). Returns 1 when all four files are open and record 0 of both index
 * files was read; 0 otherwise, also when that memory cannot be had, with nothing left open. A
 * file set that is already open is released first, so the library is open with the new files
 * after 1 and closed after 0. */
ZZ_EXPORT int32_t STDCALL hasieratu(const char* data_file_1, const char* index_file_1,
                                    int32_t highest_record_1, const char* data_file_2,
                                    const char* index_file_2, int32_t highest_record_2);

/* Looks `word` (lemmatizer notation) up in direction "1" or "2". Returns 1 and writes the
 * unscrambled entry record and a NUL into `entry_buffer`; or returns 0 and writes
 * "ez du aurkitu" and a NUL: the word is absent, the library is closed, the direction is
 * neither "1" nor "2", or the index record of the word names a range that is no valid entry
 * record. Requires `entry_buffer` to hold ITZDIC03_ENTRY_BUFFER_SIZE bytes; nothing is written
 * after the NUL. */
ZZ_EXPORT int32_t STDCALL itzulpena_lortu(const char* word, const char* direction,
                                          char* entry_buffer);

/* Closes the four files. Returns 1, also when nothing was open. */
ZZ_EXPORT int32_t STDCALL berreskuratu(void);

#ifdef __cplusplus
}
#endif

#endif /* ZZ_ITZDIC03_H_ */
