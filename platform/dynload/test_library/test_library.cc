// A small library for the dynamic-loading tests; ZZ_TEST_COPY tells apart copies of it that
// are built under one name into different folders.
#include <cstdint>
#include <cstring>

#include "platform/export/library_export.h"

extern "C" {

ZZ_EXPORT int32_t STDCALL zz_test_add(int32_t a, int32_t b) { return a + b; }

ZZ_EXPORT int32_t STDCALL zz_test_copy() { return ZZ_TEST_COPY; }

ZZ_EXPORT int32_t STDCALL zz_test_length(const char* text) {
  return static_cast<int32_t>(std::strlen(text));
}

}  // extern "C"
