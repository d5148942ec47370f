// The lookup's process-wide state: path buffer, callback, result count and wildcard id.
#include "lemmatizer_library/lookup/lookup_state.h"

#include <cstdio>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {
namespace {

// Sixteen slots past kPathLimit, so the buffer reaches beyond lookup_path_limit.
constexpr std::int32_t kPathBufferSize = 10016;

LabelId path_buffer[kPathBufferSize];
RESULT_CALLBACK result_callback = nullptr;
std::int32_t result_count = 0;
std::int32_t open_star_expansions = 0;
LabelId wildcard = kNoLabel;

}  // namespace

std::int32_t lookup_arc_visits_left = 0;
// Walks compare each path end with this pointer through path_within_limit before the path grows.
const LabelId* const lookup_path_limit = path_buffer + kPathLimit;

void INIT_LOOKUP() {
  INIT_GLOBALS();
  wildcard = INTERN_SYMBOL("&");
}

LabelId wildcard_id() { return wildcard; }

LabelId* PATH_START() { return path_buffer; }

std::int32_t PATH_LENGTH(const LabelId* path_end) {
  return static_cast<std::int32_t>(path_end - path_buffer);
}

void COUNT_RESULT() { ++result_count; }

std::int32_t RESULT_COUNT() { return result_count; }

// Called before each lookup: the count, open expansions and budget are reset, so a lookup stopped
// by a limit does not stop the next one.
void begin_lookup(RESULT_CALLBACK callback) {
  result_callback = callback;
  result_count = 0;
  open_star_expansions = 0;
  lookup_arc_visits_left = kArcVisitLimit;
}

namespace {

void report_limit() {
  io_print(stderr, "\n*** Recursion exceeds limit (%d). Aborting...\n", kPathLimit);
}

}  // namespace

bool report_path_limit() {
  report_limit();
  return false;
}

// With the budget at 0, every later visit_arcs of a positive count in this lookup fails as well.
bool exhaust_arc_visits() {
  lookup_arc_visits_left = 0;
  io_print(stderr, "\n*** Arc visits exceed limit (%d). Aborting...\n", kArcVisitLimit);
  return false;
}

// Counted apart from the path: 10000 nested star expansions stop the lookup even when no label has
// been added to the path.
bool enter_star_expansion() {
  if (open_star_expansions >= kPathLimit) {
    report_limit();
    return false;
  }
  ++open_star_expansions;
  return true;
}

void leave_star_expansion() { --open_star_expansions; }

// Requires begin_lookup to have set the callback.
void deliver_path(const LabelId* path_end) { result_callback(path_end); }

}  // namespace fst
