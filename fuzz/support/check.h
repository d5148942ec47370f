// The checks of the fuzz targets beyond "no crash": a check that fails is a finding, reported
// on the error stream and ended by abort so that libFuzzer keeps the input.
#ifndef ZZ_FUZZ_SUPPORT_CHECK_H_
#define ZZ_FUZZ_SUPPORT_CHECK_H_

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzzing

#endif  // ZZ_FUZZ_SUPPORT_CHECK_H_
