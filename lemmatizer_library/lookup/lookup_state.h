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

// One lookup looks at no more arcs than this, far more than any word of a real network needs:
// a network can hold exponentially many paths for one word, all within the path limit.
constexpr std::int32_t kArcVisitLimit = 1000000;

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

// For the walks. begin_lookup sets the callback, a result count of 0, no open expansion and
// the whole budget of arc visits.
void begin_lookup(RESULT_CALLBACK callback);
// Takes `arcs` visits from the lookup's budget. Returns false, after writing "\n*** Arc visits
// exceed limit (1000000). Aborting...\n" on the error stream, when the budget does not hold
// them; the walk then stops the lookup, keeping the results already delivered.
inline bool visit_arcs(std::int32_t arcs);
// Returns false after writing "\n*** Recursion exceeds limit (10000). Aborting...\n" on the
// error stream when `path_end` is at the limit; the walk then stops the lookup.
inline bool path_within_limit(const LabelId* path_end);
// A star expansion adds a call to the walk's stack but no label to the path, so the stars being
// expanded are bounded apart: enter_star_expansion returns false, after the same message, when
// 10000 expansions are already open, and the walk then stops the lookup; otherwise the caller
// ends the expansion with leave_star_expansion.
bool enter_star_expansion();
void leave_star_expansion();
// Hands the path ending at `path_end` to the callback.
void deliver_path(const LabelId* path_end);

// The budget left to the lookup under way, read inline by the walks, and the report of its end.
extern std::int32_t lookup_arc_visits_left;
bool exhaust_arc_visits();
inline bool visit_arcs(std::int32_t arcs) {
  if (arcs > lookup_arc_visits_left) return exhaust_arc_visits();
  lookup_arc_visits_left -= arcs;
  return true;
}

// The end of the path's room, PATH_START() + kPathLimit, read inline by the walks, and the
// report of reaching it (false).
extern const LabelId* const lookup_path_limit;
bool report_path_limit();
inline bool path_within_limit(const LabelId* path_end) {
  return path_end < lookup_path_limit || report_path_limit();
}

// Whether the wildcard may not match a label whose upper side is `symbol`.
inline bool is_blocking(LabelId symbol) { return id_to_label(symbol)->blocking != 0; }

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_LOOKUP_STATE_H_
