// Lays the state and arc cells of a standard network out as an arc table.
#include "lemmatizer_library/lookup/arc_table_builder.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"

namespace fst {
namespace {

// The states reachable from the start in depth-first order (the order in which a walk tends
// to meet them), each with the slot of its head. A state's `table_index` is its position
// here once it has one; an index left from another table is told apart by the check.
class StateOrder {
 public:
  explicit StateOrder(STATE* start) {
    EngineVector<STATE*> to_visit{start};
    std::uint64_t slots = 0;
    while (!to_visit.empty()) {
      STATE* state = to_visit.back();
      to_visit.pop_back();
      if (numbered(state)) continue;
      state->table_index = static_cast<std::uint32_t>(cells_.size());
      cells_.push_back(state);
      head_slots_.push_back(static_cast<std::uint32_t>(slots));
      const std::size_t first_pushed = to_visit.size();
      for (const ARC* arc = state->arcs; arc != nullptr; arc = arc->next) {
        if (!numbered(arc->destination)) to_visit.push_back(arc->destination);
        ++slots;
      }
      std::reverse(to_visit.begin() + static_cast<std::ptrdiff_t>(first_pushed), to_visit.end());
      if (++slots >= kTableArcFinal) report_out_of_memory("MAKE_ARC_TABLE");
    }
    slot_count_ = static_cast<std::size_t>(slots);
  }

  std::size_t size() const { return cells_.size(); }
  std::size_t slot_count() const { return slot_count_; }
  const STATE* state(std::size_t position) const { return cells_[position]; }
  std::uint32_t head_slot(const STATE* state) const { return head_slots_[state->table_index]; }

 private:
  bool numbered(const STATE* state) const {
    return state->table_index < cells_.size() && cells_[state->table_index] == state;
  }

  EngineVector<STATE*> cells_;
  EngineVector<std::uint32_t> head_slots_;
  std::size_t slot_count_ = 0;
};

// Indexes the `count` arcs from slot `first` by lower side: the groups by ascending lower,
// each holding the slots of its arcs in arc order. Returns the position of the index.
std::uint32_t index_by_lower(ARC_TABLE& table, std::uint32_t first, std::uint32_t count) {
  EngineVector<std::pair<LabelId, std::uint32_t>> sorted;
  sorted.reserve(count);
  for (std::uint32_t slot = first; slot < first + count; ++slot) {
    sorted.emplace_back(table.slots[slot].arc.lower, slot);
  }
  std::sort(sorted.begin(), sorted.end());
  const auto first_group = static_cast<std::uint32_t>(table.groups.size());
  for (const auto& [lower, slot] : sorted) {
    if (table.groups.size() == first_group || table.groups.back().lower != lower) {
      table.groups.push_back({lower, static_cast<std::uint32_t>(table.positions.size()), 0});
    }
    table.groups.back().count++;
    table.positions.push_back(slot);
  }
  table.indexes.push_back(
      {first_group, static_cast<std::uint32_t>(table.groups.size()) - first_group});
  return static_cast<std::uint32_t>(table.indexes.size() - 1);
}

void lay_out(const NETWORK* network, ARC_TABLE& table) {
  const StateOrder order(network->start.state);
  table.slots.resize(order.slot_count());
  for (std::size_t position = 0; position < order.size(); ++position) {
    const STATE* state = order.state(position);
    const std::uint32_t head = order.head_slot(state);
    std::uint32_t slot = head + 1;
    for (const ARC* arc = state->arcs; arc != nullptr; arc = arc->next, ++slot) {
      std::uint32_t destination = order.head_slot(arc->destination);
      if ((arc->destination->flags & kStateFinal) != 0) destination |= kTableArcFinal;
      table.slots[slot].arc = {LABEL_LOWER_ID(arc->label), arc->label, destination};
    }
    const std::uint32_t count = slot - head - 1;
    table.slots[head].head = {count, kNotIndexed};
    if (count >= kIndexedArcs) table.slots[head].head.index = index_by_lower(table, head + 1, count);
  }
  table.start = order.head_slot(network->start.state);
  table.start_final = (network->start.state->flags & kStateFinal) != 0;
}

}  // namespace

ARC_TABLE* MAKE_ARC_TABLE(const NETWORK* network) {
  try {
    std::unique_ptr<ARC_TABLE> table(new ARC_TABLE);
    lay_out(network, *table);
    return table.release();
  } catch (const std::bad_alloc&) {
    report_out_of_memory("MAKE_ARC_TABLE");
  }
}

}  // namespace fst
