// Language tests by Word language id.
#include "addin/core/languages.h"

namespace addin {

bool EuskaraDa(int32_t id) { return id == kBasqueLanguageId; }

bool GaztelaniaDa(int32_t id) {
  constexpr int32_t kFirstSpanish = 1034;  // primary language 0x0A, sublanguage 1
  constexpr int32_t kSublanguageStep = 1024;
  return id >= kFirstSpanish && id <= kFirstSpanish + 19 * kSublanguageStep &&
         (id - kFirstSpanish) % kSublanguageStep == 0;
}

}  // namespace addin
