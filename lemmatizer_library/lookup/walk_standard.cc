// Depth-first walk of standard networks.
#include "lemmatizer_library/lookup/walk_standard.h"

#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/lookup/lookup_state.h"
#include "lemmatizer_library/lookup/side_tables.h"

namespace fst {
namespace {

// The symbol at input[0] stands before the star: try zero occurrences, then one or more with
// the star's place holding the symbol, in star mode.
bool expand_star(LabelId* input, const STATE* state, LabelId* path_end) {
  if (!enter_star_expansion()) return false;
  bool go_on = WALK_STANDARD(input + 2, state, path_end, false);
  if (go_on) {
    input[1] = input[0];
    go_on = WALK_STANDARD(input + 1, state, path_end, true);
    input[1] = STAR_SYMBOL;
  }
  leave_star_expansion();
  return go_on;
}

}  // namespace

bool WALK_STANDARD(LabelId* input, const STATE* state, LabelId* path_end, bool star_mode) {
  if (!path_within_limit(path_end)) return false;
  const LabelId x = *input;
  if (x == kNoLabel) {
    if ((state->flags & kStateFinal) != 0) deliver_path(path_end);
    // Only EPSILON arcs can match below; star mode never reaches the end of the input.
  } else if (input[1] == STAR_SYMBOL) {
    return expand_star(input, state, path_end);
  }
  for (const ARC* arc = state->arcs; arc != nullptr; arc = arc->next) {
    const LabelId lower = lower_of(arc->label);
    const LabelId upper = upper_of(arc->label);
    if (lower == EPSILON) {
      *path_end = arc->label;
      if (star_mode && is_blocking(upper)) continue;
      if (!WALK_STANDARD(input, arc->destination, path_end + 1, star_mode)) return false;
    } else if (x != kNoLabel && (lower == x || (x == wildcard_id() && !is_blocking(upper)))) {
      *path_end = arc->label;
      if (!WALK_STANDARD(input + 1, arc->destination, path_end + 1, false)) return false;
      if (star_mode && !WALK_STANDARD(input, arc->destination, path_end + 1, true)) return false;
    }
  }
  return true;
}

}  // namespace fst
