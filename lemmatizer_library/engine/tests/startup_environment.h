// The engine's start-up for every test of this program, run once before the first test, with
// the lookup's own start-up step (interning "&") right after it, as a first load does.
#ifndef ZZ_LEMMATIZER_ENGINE_TESTS_STARTUP_ENVIRONMENT_H_
#define ZZ_LEMMATIZER_ENGINE_TESTS_STARTUP_ENVIRONMENT_H_

#include "lemmatizer_library/engine/label.h"

namespace fst {

// The label count right after INIT_GLOBALS, and the id "&" got right after it.
extern std::int32_t g_count_after_startup;
extern LabelId g_wildcard_id;

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_TESTS_STARTUP_ENVIRONMENT_H_
