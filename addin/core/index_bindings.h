// The add-in's bindings of the dictionary index library "itzdic03.dll", bound like the
// lemmatizers' (lemmatizer_bindings.h): by name at each function's first call, a missing
// library or export raising a run-time error at the call.
#ifndef ZZ_ADDIN_CORE_INDEX_BINDINGS_H_
#define ZZ_ADDIN_CORE_INDEX_BINDINGS_H_

#include <cstddef>
#include <cstdint>

#include "platform/text/text.h"

namespace addin {

// The size of the entry buffer that itzulpena_lortu fills: at most 4095 bytes and a NUL.
inline constexpr size_t kEntryBufferSize = 4096;

// Opens the data and index files of both directions; returns 1 on success.
int32_t hasieratu(const platform::Text& data_file_1, const platform::Text& index_file_1,
                  int32_t highest_record_1, const platform::Text& data_file_2,
                  const platform::Text& index_file_2, int32_t highest_record_2);

// Looks `word` up in `direction` ("1" or "2"). The entry buffer goes as a Windows-1252 copy of
// `buffer`, which the library fills, and `buffer` takes the whole copy back afterwards. Returns
// greater than 0 when found. Requires a buffer of at least kEntryBufferSize characters (an
// invalid-argument run-time error otherwise), so the library never writes past the copy.
int32_t itzulpena_lortu(const platform::Text& word, const platform::Text& direction,
                        platform::Text& buffer);

// Closes the dictionary; returns 1 on success.
int32_t berreskuratu();

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_INDEX_BINDINGS_H_
