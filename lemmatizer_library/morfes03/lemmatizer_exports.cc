// The three exports of a lemmatizer library, built once per library with its own prefix:
// ZZ_LEMMATIZER_PREFIX (gaz_ for morfes03, eus_ for morfeu03) and ZZ_LEMMATIZER_HEADER, the
// library's public header, which declares them. Each library links its own copy of the
// engine, so the two keep separate state in one process. No exception leaves an export.
#include ZZ_LEMMATIZER_HEADER

#include "lemmatizer_library/morfes03/network_slots.h"
#include "platform/automation_string/automation_string.h"

#define ZZ_JOIN_NAME(prefix, name) prefix##name
#define ZZ_EXPAND_JOIN_NAME(prefix, name) ZZ_JOIN_NAME(prefix, name)
#define ZZ_EXPORT_NAME(name) ZZ_EXPAND_JOIN_NAME(ZZ_LEMMATIZER_PREFIX, name)

namespace {

char* not_found_string() {
  return platform::automation::alloc_string(fst::kNotFoundText, sizeof fst::kNotFoundText);
}

}  // namespace

extern "C" {

ZZ_EXPORT int32_t STDCALL ZZ_EXPORT_NAME(hasieratu)(const char* path) {
  try {
    return fst::LOAD_NETWORK_FILE(path, 1);
  } catch (...) {
    return 0;
  }
}

ZZ_EXPORT char* STDCALL ZZ_EXPORT_NAME(lema_lortu)(const char* word) {
  try {
    return fst::LEMMATIZE_WORD(word);
  } catch (...) {
    return not_found_string();
  }
}

ZZ_EXPORT int32_t STDCALL ZZ_EXPORT_NAME(berreskuratu)(void) {
  try {
    return fst::RELEASE_ALL();
  } catch (...) {
    return 1;
  }
}

}  // extern "C"
