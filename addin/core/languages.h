// The Word language ids that the add-in looks words up in: Basque 1069, and the twenty Spanish
// ids of primary language 0x0A (1034 + 1024 k for k = 0 to 19).
#ifndef ZZ_ADDIN_CORE_LANGUAGES_H_
#define ZZ_ADDIN_CORE_LANGUAGES_H_

#include <cstdint>

namespace addin {

inline constexpr int32_t kBasqueLanguageId = 1069;

// Returns whether `id` is Basque.
bool EuskaraDa(int32_t id);

// Returns whether `id` is one of the twenty Spanish ids.
bool GaztelaniaDa(int32_t id);

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_LANGUAGES_H_
