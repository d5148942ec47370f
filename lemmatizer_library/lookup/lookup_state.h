// The state of the lookup under way, shared by the walks of standard and compacted networks:
// the path buffer with its limit, the result callback and the result count; and the lookup's
// start-up, which keeps the id of the wildcard input symbol "&".
#ifndef ZZ_LEMMATIZER_LOOKUP_LOOKUP_STATE_H_
#define ZZ_LEMMATIZER_LOOKUP_LOOKUP_STATE_H_

#include <cstdint>

#include "lemmatizer_library/engine/label.h"

namespace fst {

// A walk with this many labels on its path stops the whole lookup.
constexpr std::int32_t kPathLimit = 10000;

// Called once per accepting path; the path is the labels from PATH_START() to `path_end`.
// It calls COUNT_RESULT for every result it keeps.
using RESULT_CALLBACK = void (*)(const LabelId* path_end);

// Runs the engine's start-up (once per process) and interns "&" as the wildcard id.
void INIT_LOOKUP();

// The wildcard id: -1 before INIT_LOOKUP.
LabelId wildcard_id();

// The start of the process-wide path buffer (room for the limit and a margin).
LabelId* PATH_START();

// The number of labels from PATH_START() to `path_end`.
std::int32_t PATH_LENGTH(const LabelId* path_end);

// Adds 1 to the result count of the lookup under way.
void COUNT_RESULT();

// The result count of the lookup under way or last made.
std::int32_t RESULT_COUNT();

// For the walks. begin_lookup sets the callback, a result count of 0 and no open expansion.
void begin_lookup(RESULT_CALLBACK callback);
// Returns false after writing "\n*** Recursion exceeds limit (10000). Aborting...\n" on the
// error stream when `path_end` is at the limit; the walk then stops the lookup.
bool path_within_limit(const LabelId* path_end);
// A star expansion adds a call to the walk's stack but no label to the path, so the stars being
// expanded are bounded apart: enter_star_expansion returns false, after the same message, when
// 10000 expansions are already open, and the walk then stops the lookup; otherwise the caller
// ends the expansion with leave_star_expansion.
bool enter_star_expansion();
void leave_star_expansion();
// Hands the path ending at `path_end` to the callback.
void deliver_path(const LabelId* path_end);

// Whether the wildcard may not match a label whose upper side is `symbol`.
inline bool is_blocking(LabelId symbol) { return id_to_label(symbol)->blocking != 0; }

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_LOOKUP_STATE_H_
