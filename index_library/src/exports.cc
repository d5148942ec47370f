// The three exports of itzdic03 over the library's one process-global dictionary. No C++
// exception leaves an export: a failure answers the export's failure value.
#include "index_library/include/itzdic03.h"

#include "index_library/src/dictionary.h"

namespace {

itzdic03::Dictionary& the_dictionary() {
  static itzdic03::Dictionary dictionary;
  return dictionary;
}

}  // namespace

static_assert(ITZDIC03_ENTRY_BUFFER_SIZE == itzdic03::kEntryBufferSize);

extern "C" {

ZZ_EXPORT int32_t STDCALL hasieratu(const char* data_file_1, const char* index_file_1,
                                    int32_t highest_record_1, const char* data_file_2,
                                    const char* index_file_2, int32_t highest_record_2) {
  try {
    return the_dictionary().open(data_file_1, index_file_1, highest_record_1, data_file_2,
                                 index_file_2, highest_record_2)
               ? 1
               : 0;
  } catch (...) {
    return 0;
  }
}

ZZ_EXPORT int32_t STDCALL itzulpena_lortu(const char* word, const char* direction,
                                          char* entry_buffer) {
  try {
    return the_dictionary().itzulpena_lortu(word, direction, entry_buffer);
  } catch (...) {
    return 0;
  }
}

ZZ_EXPORT int32_t STDCALL berreskuratu(void) {
  the_dictionary().close();
  return 1;
}

}  // extern "C"
