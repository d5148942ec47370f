// Depth-first walks over arc tables, with the rules of standard or of compacted networks.
#include "lemmatizer_library/lookup/walk_table.h"

#include <algorithm>

#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/lookup/lookup_state.h"
#include "lemmatizer_library/lookup/side_tables.h"

namespace fst {
namespace {

// How a walk treats arcs in star mode.
enum class Rules { kStandard, kCompacted };

const ARC_TABLE* walked = nullptr;
LabelId wildcard = kNoLabel;  // wildcard_id() of the walk under way

template <Rules rules>
bool walk(LabelId* input, std::uint32_t state, bool final, LabelId* path_end, bool star_mode);

// The symbol at input[0] stands before the star: try zero occurrences, then one or more with
// the star's place holding the symbol, in star mode.
template <Rules rules>
bool expand_star(LabelId* input, std::uint32_t state, bool final, LabelId* path_end) {
  if (!enter_star_expansion()) return false;
  bool go_on = walk<rules>(input + 2, state, final, path_end, false);
  if (go_on) {
    input[1] = input[0];
    go_on = walk<rules>(input + 1, state, final, path_end, true);
    input[1] = STAR_SYMBOL;
  }
  leave_star_expansion();
  return go_on;
}

// Takes `arc` when it matches the input symbol `x` (kNoLabel at the end of the input).
template <Rules rules>
inline bool try_arc(const TableArc& arc, LabelId* input, LabelId x, LabelId* path_end,
                    bool star_mode) {
  const std::uint32_t destination = arc.destination & ~kTableArcFinal;
  const bool final = (arc.destination & kTableArcFinal) != 0;
  if (arc.lower == EPSILON) {
    *path_end = arc.label;
    if (rules == Rules::kStandard && star_mode && is_blocking(upper_of(arc.label))) return true;
    return walk<rules>(input, destination, final, path_end + 1, star_mode);
  }
  if (x == kNoLabel || (arc.lower != x && (x != wildcard || is_blocking(upper_of(arc.label))))) {
    return true;
  }
  *path_end = arc.label;
  if (rules == Rules::kCompacted && star_mode &&
      !walk<rules>(input, destination, final, path_end + 1, true)) {
    return false;
  }
  if (!walk<rules>(input + 1, destination, final, path_end + 1, false)) return false;
  return rules == Rules::kCompacted || !star_mode ||
         walk<rules>(input, destination, final, path_end + 1, true);
}

// The group of `lower` in `index`, or null.
const ArcGroup* group_of(const ArcIndex& index, LabelId lower) {
  const ArcGroup* first = walked->groups.data() + index.first_group;
  const ArcGroup* last = first + index.group_count;
  const ArcGroup* found = std::lower_bound(
      first, last, lower, [](const ArcGroup& group, LabelId id) { return group.lower < id; });
  return found != last && found->lower == lower ? found : nullptr;
}

// The arcs of an indexed state whose lower side is EPSILON or `x`, merged into arc order.
template <Rules rules>
bool walk_indexed(const ArcIndex& index, LabelId* input, LabelId x, LabelId* path_end,
                  bool star_mode) {
  static const ArcGroup kNone{EPSILON, 0, 0};
  const ArcGroup* epsilon = group_of(index, EPSILON);
  const ArcGroup* matching = x > EPSILON ? group_of(index, x) : nullptr;
  if (epsilon == nullptr) epsilon = &kNone;
  if (matching == nullptr) matching = &kNone;
  if (!visit_arcs(static_cast<std::int32_t>(epsilon->count + matching->count))) return false;
  const std::uint32_t* e = walked->positions.data() + epsilon->first;
  const std::uint32_t* e_end = e + epsilon->count;
  const std::uint32_t* m = walked->positions.data() + matching->first;
  const std::uint32_t* m_end = m + matching->count;
  while (e != e_end || m != m_end) {
    const std::uint32_t next = m == m_end || (e != e_end && *e < *m) ? *e++ : *m++;
    if (!try_arc<rules>(walked->slots[next].arc, input, x, path_end, star_mode)) return false;
  }
  return true;
}

template <Rules rules>
bool walk(LabelId* input, std::uint32_t state, bool final, LabelId* path_end, bool star_mode) {
  if (!path_within_limit(path_end)) return false;
  const LabelId x = *input;
  if (x == kNoLabel) {
    if (final) deliver_path(path_end);
    // Only EPSILON arcs can match below; star mode never reaches the end of the input.
  } else if (input[1] == STAR_SYMBOL) {
    return expand_star<rules>(input, state, final, path_end);
  }
  const TableSlot* head = walked->slots.data() + state;
  const std::uint32_t arc_count = head->head.arc_count;
  if (head->head.index != kNotIndexed && x != wildcard) {
    return walk_indexed<rules>(walked->indexes[head->head.index], input, x, path_end, star_mode);
  }
  if (!visit_arcs(static_cast<std::int32_t>(arc_count))) return false;
  for (const TableSlot* slot = head + 1; slot != head + 1 + arc_count; ++slot) {
    if (!try_arc<rules>(slot->arc, input, x, path_end, star_mode)) return false;
  }
  return true;
}

}  // namespace

void WALK_STANDARD_NET(const ARC_TABLE* table, LabelId* input) {
  walked = table;
  wildcard = wildcard_id();
  walk<Rules::kStandard>(input, table->start, table->start_final, PATH_START(), false);
}

void WALK_COMPACTED_TABLE(const ARC_TABLE* table, LabelId* input) {
  walked = table;
  wildcard = wildcard_id();
  walk<Rules::kCompacted>(input, table->start, table->start_final, PATH_START(), false);
}

}  // namespace fst
