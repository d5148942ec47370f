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

// The table and the symbols of the walk under way, read at its start.
const ARC_TABLE* walked = nullptr;
LabelId wildcard = kNoLabel;
LabelId epsilon = kNoLabel;
LabelId star = kNoLabel;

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
    input[1] = star;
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
  if (arc.lower == epsilon) {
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
  // The EPSILON group, whose id is the smallest, is first when the state has one.
  if (first->lower >= lower) return first->lower == lower ? first : nullptr;
  const ArcGroup* last = first + index.group_count;
  const ArcGroup* found = std::lower_bound(
      first, last, lower, [](const ArcGroup& group, LabelId id) { return group.lower < id; });
  return found != last && found->lower == lower ? found : nullptr;
}

// The arcs of an indexed state whose lower side is EPSILON or `x`, merged into arc order.
template <Rules rules>
bool walk_indexed(const ArcIndex& index, LabelId* input, LabelId x, LabelId* path_end,
                  bool star_mode) {
  static const ArcGroup kNone{0, 0, 0};
  const ArcGroup* empty = group_of(index, epsilon);
  const ArcGroup* matching = x > epsilon ? group_of(index, x) : nullptr;
  if (empty == nullptr) empty = &kNone;
  if (matching == nullptr) matching = &kNone;
  if (!visit_arcs(static_cast<std::int32_t>(empty->count + matching->count))) return false;
  const std::uint32_t* e = walked->positions.data() + empty->first;
  const std::uint32_t* e_end = e + empty->count;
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
  } else if (input[1] == star) {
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

// The walk of an input without the star and the wildcard, where the rules of the two kinds of
// network agree (star mode never begins), as a loop over a stack of states instead of calls:
// it meets the states, takes the arcs, counts the visits and delivers the paths in the order
// of `walk`. A state is looked ahead for the arc it takes after the one followed, and gets a
// frame only when it has one, so that a chain of states that take one arc each costs no frame
// and a dead end goes straight back to the deepest state with an arc left.
struct Frame {
  const LabelId* input;  // the input at the state
  std::uint32_t depth;   // the state's path position
  // A state of few arcs: the slot of the next arc it takes, `first`, and the end of its arcs,
  // `second`. An indexed state: the positions of its EPSILON arcs not yet taken, from `first`
  // to `second`, and of its arcs on the input symbol, from `third` to `fourth`.
  std::uint32_t first;
  std::uint32_t second;
  std::uint32_t third;
  std::uint32_t fourth;
  LabelId symbol;  // the lower side taken besides EPSILON: the input symbol, or EPSILON
  bool indexed;
};

Frame frames[kPathLimit];

// No arc taken yet: never a slot, as slots stay below kTableArcFinal.
constexpr std::uint32_t kNoArc = UINT32_MAX;

// The first of the arcs from slot `next` to `end` whose lower side is EPSILON or `symbol`, or
// `end`.
inline std::uint32_t first_taken(const TableSlot* slots, std::uint32_t next, std::uint32_t end,
                                 LabelId empty_symbol, LabelId symbol) {
  while (next != end && slots[next].arc.lower != empty_symbol && slots[next].arc.lower != symbol) {
    ++next;
  }
  return next;
}

// The slot of the next arc of the indexed state of `frame`, which has one left.
inline std::uint32_t next_indexed(Frame& frame, const std::uint32_t* positions) {
  const bool empty_left = frame.first != frame.second;
  const bool matching_left = frame.third != frame.fourth;
  return !matching_left || (empty_left && positions[frame.first] < positions[frame.third])
             ? positions[frame.first++]
             : positions[frame.third++];
}

void walk_plain(const LabelId* input, std::uint32_t start, bool start_final) {
  LabelId* const path = PATH_START();
  const LabelId empty_symbol = epsilon;
  const TableSlot* const slots = walked->slots.data();
  const std::uint32_t* const positions = walked->positions.data();
  // The budget is kept here during the walk and handed back when it ends.
  std::int32_t visits_left = lookup_arc_visits_left;
  const auto visit = [&visits_left](std::uint32_t arcs) {
    visits_left -= static_cast<std::int32_t>(arcs);
    return visits_left >= 0;
  };
  Frame* const bottom = frames;
  Frame* top = frames;      // above the deepest frame
  std::uint32_t depth = 0;  // the path position of the state met
  std::uint32_t state = start;
  bool final = start_final;
  for (;;) {
    // Meet `state`, reached with `input` left, and find the first arc it takes.
    if (depth >= kPathLimit) {
      lookup_arc_visits_left = visits_left;
      report_path_limit();
      return;
    }
    const LabelId x = *input;
    if (x == kNoLabel && final) deliver_path(path + depth);
    // At the end of the input only EPSILON arcs can be taken.
    const LabelId symbol = x == kNoLabel ? empty_symbol : x;
    const TableStateHead head = slots[state].head;
    std::uint32_t taken = kNoArc;
    if (head.index == kNotIndexed) {
      if (!visit(head.arc_count)) {
        exhaust_arc_visits();
        return;
      }
      const std::uint32_t end = state + 1 + head.arc_count;
      const std::uint32_t first = first_taken(slots, state + 1, end, empty_symbol, symbol);
      if (first != end) {
        taken = first;
        const std::uint32_t next = first_taken(slots, first + 1, end, empty_symbol, symbol);
        if (next != end) *top++ = {input, depth, next, end, 0, 0, symbol, false};
      }
    } else {
      const ArcIndex& index = walked->indexes[head.index];
      const ArcGroup* empty = group_of(index, empty_symbol);
      const ArcGroup* matching = x > empty_symbol ? group_of(index, x) : nullptr;
      const std::uint32_t empty_count = empty != nullptr ? empty->count : 0;
      const std::uint32_t matching_count = matching != nullptr ? matching->count : 0;
      if (!visit(empty_count + matching_count)) {
        exhaust_arc_visits();
        return;
      }
      if (empty_count + matching_count != 0) {
        const std::uint32_t first_empty = empty != nullptr ? empty->first : 0;
        const std::uint32_t first_matching = matching != nullptr ? matching->first : 0;
        Frame frame = {input,          depth,
                       first_empty,    first_empty + empty_count,
                       first_matching, first_matching + matching_count,
                       symbol,         true};
        taken = next_indexed(frame, positions);
        if (empty_count + matching_count > 1) *top++ = frame;
      }
    }
    if (taken == kNoArc) {
      // Take the next arc of the deepest state that has one left.
      if (top == bottom) {
        lookup_arc_visits_left = visits_left;
        return;
      }
      Frame& frame = top[-1];
      input = frame.input;
      depth = frame.depth;
      if (frame.indexed) {
        taken = next_indexed(frame, positions);
        if (frame.first == frame.second && frame.third == frame.fourth) --top;
      } else {
        taken = frame.first;
        frame.first = first_taken(slots, taken + 1, frame.second, empty_symbol, frame.symbol);
        if (frame.first == frame.second) --top;
      }
    }
    const TableArc& arc = slots[taken].arc;
    path[depth] = arc.label;
    input += arc.lower == empty_symbol ? 0 : 1;
    state = arc.destination & ~kTableArcFinal;
    final = (arc.destination & kTableArcFinal) != 0;
    ++depth;
  }
}

// Whether the input holds no star and no wildcard.
bool is_plain(const LabelId* input) {
  for (; *input != kNoLabel; ++input) {
    if (*input == star || *input == wildcard) return false;
  }
  return true;
}

// Walks `input` over `table` by the rules of its kind of network; an input without the star
// and the wildcard takes the loop, where the two kinds' rules agree.
template <Rules rules>
void walk_table(const ARC_TABLE* table, LabelId* input) {
  walked = table;
  wildcard = wildcard_id();
  epsilon = EPSILON;
  star = STAR_SYMBOL;
  if (is_plain(input)) {
    walk_plain(input, table->start, table->start_final);
  } else {
    walk<rules>(input, table->start, table->start_final, PATH_START(), false);
  }
}

}  // namespace

void WALK_STANDARD_NET(const ARC_TABLE* table, LabelId* input) {
  walk_table<Rules::kStandard>(table, input);
}

void WALK_COMPACTED_TABLE(const ARC_TABLE* table, LabelId* input) {
  walk_table<Rules::kCompacted>(table, input);
}

}  // namespace fst
