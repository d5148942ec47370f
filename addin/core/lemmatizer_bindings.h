// The add-in's bindings of the two lemmatizers, "morfeu03.dll" (Basque, eus_) and
// "morfes03.dll" (Spanish, gaz_). Each function is bound by library and export name at its own
// first call and stays bound; a library that cannot be loaded, or an export it lacks, raises
// a run-time error at the call, and the next call tries the binding again.
//
// Texts go to the library as NUL-terminated Windows-1252 copies.
#ifndef ZZ_ADDIN_CORE_LEMMATIZER_BINDINGS_H_
#define ZZ_ADDIN_CORE_LEMMATIZER_BINDINGS_H_

#include <cstdint>

#include "platform/text/text.h"

namespace addin {

// Loads the network file `path`; returns 0 on failure, any other value on success.
int32_t eus_hasieratu(const platform::Text& path);
int32_t gaz_hasieratu(const platform::Text& path);

// Returns the lemmatizer result for `word` (lemmatizer notation) converted over all its counted
// bytes, the counted NUL included; the library's string is given back to the allocator.
platform::Text eus_lema_lortu(const platform::Text& word);
platform::Text gaz_lema_lortu(const platform::Text& word);

// Releases the lemmatizer; returns 1 on success.
int32_t eus_berreskuratu();
int32_t gaz_berreskuratu();

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_LEMMATIZER_BINDINGS_H_
