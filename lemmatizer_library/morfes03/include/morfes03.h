/* morfes03, the Spanish lemmatizer: loads a network file and returns the analyses of words.
 *
 * gaz_hasieratu(path)   loads the network file at `path` ("\" or "/" separators); returns 1
 *                       when it was loaded, else 0. A file loaded before is released first.
 * gaz_lema_lortu(word)  returns the analyses of `word` (8-bit text in lemmatizer notation)
 *                       joined by ",", or "Ez du lema aurkitu", as a new counted automation
 *                       string (automation_string.h) whose counted length includes the text's
 *                       terminating NUL; the caller frees it. Null only when memory is short.
 * gaz_berreskuratu()    releases what was loaded; returns 1.
 * Calls are made one at a time; diagnostics go to the standard error stream. */
#ifndef ZZ_LEMMATIZER_MORFES03_H_
#define ZZ_LEMMATIZER_MORFES03_H_

#include <stdint.h>

#include "platform/export/library_export.h"

#ifdef __cplusplus
extern "C" {
#endif

ZZ_EXPORT int32_t STDCALL gaz_hasieratu(const char* path);
ZZ_EXPORT char* STDCALL gaz_lema_lortu(const char* word);
ZZ_EXPORT int32_t STDCALL gaz_berreskuratu(void);

#ifdef __cplusplus
}
#endif

#endif /* ZZ_LEMMATIZER_MORFES03_H_ */
