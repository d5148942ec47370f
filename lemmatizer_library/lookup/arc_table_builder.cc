// Lays the state and arc cells of a standard network out as an arc table.
#include "lemmatizer_library/lookup/arc_table_builder.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/lookup/arc_block.h"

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
    if (count >= kIndexedArcs)
      table.slots[head].head.index = index_by_lower(table, head + 1, count);
  }
  table.start = order.head_slot(network->start.state);
  table.start_final = (network->start.state->flags & kStateFinal) != 0;
}

// The reading of a compacted block into a table. A state is known by its position, clamped
// to the block's length (which stands for every position outside the block), so that an
// arc's destination field holds that key until every state has its head slot.
class BlockLayout {
 public:
  BlockLayout(const NETWORK* network, int block_type, ARC_TABLE& table)
      : block_(network->states.block, static_cast<std::uint32_t>(network->block_length),
               block_type),
        length_(static_cast<std::uint32_t>(network->block_length)),
        names_matter_((network->flags & kNetNamesMatter) != 0),
        table_(table) {
    const ALPHABET* labels = network->arc_labels;
    arc_labels_ = labels != nullptr ? labels->items : nullptr;
    arc_label_count_ = labels != nullptr && labels->len > 0 ? labels->len : 0;
    head_of_.assign(length_ + std::size_t{1}, kUnseen);
  }

  // Lays out every state reachable from `start`, depth first; false when the slots exceed
  // their bound.
  bool lay_out(std::uint32_t start) {
    const std::uint64_t bound =
        std::min<std::uint64_t>(2 * std::uint64_t{length_} + 2, kTableArcFinal - 1);
    EngineVector<std::uint32_t> to_visit{key_of(start)};
    EngineVector<std::uint32_t> destinations;
    while (!to_visit.empty()) {
      const std::uint32_t key = to_visit.back();
      to_visit.pop_back();
      if (head_of_[key] != kUnseen) continue;
      head_of_[key] = static_cast<std::uint32_t>(table_.slots.size());
      destinations.clear();
      read_state(key, &destinations);
      if (table_.slots.size() > bound) return false;
      for (auto d = destinations.rbegin(); d != destinations.rend(); ++d) {
        if (head_of_[*d] == kUnseen) to_visit.push_back(*d);
      }
    }
    // Every key named by an arc now has its state's head.
    for (std::uint32_t head : heads_) {
      const std::uint32_t last = head + table_.slots[head].head.arc_count;
      for (std::uint32_t slot = head + 1; slot <= last; ++slot) {
        std::uint32_t& destination = table_.slots[slot].arc.destination;
        destination = head_of_[destination & ~kTableArcFinal] | (destination & kTableArcFinal);
      }
    }
    return true;
  }

 private:
  static constexpr std::uint32_t kUnseen = UINT32_MAX;

  std::uint32_t key_of(std::uint32_t position) const { return std::min(position, length_); }

  // Appends the head and the arcs of the state at `key`, and the keys of their destinations.
  void read_state(std::uint32_t key, EngineVector<std::uint32_t>* destinations) {
    const std::size_t head = table_.slots.size();
    table_.slots.push_back({});
    std::uint32_t position = key;
    bool readable = key < length_ && (!names_matter_ || block_.skip_number(&position));
    while (readable) {
      ArcLabelField field;
      std::uint32_t destination;
      if (!block_.read_label_field(&position, &field) || field.label_index >= arc_label_count_ ||
          !block_.read_destination(&position, &destination)) {
        break;
      }
      const LabelId label = arc_labels_[field.label_index];
      const std::uint32_t to = key_of(destination);
      destinations->push_back(to);
      TableSlot slot;
      slot.arc = {LABEL_LOWER_ID(label), label,
                  to | (field.destination_final ? kTableArcFinal : 0)};
      table_.slots.push_back(slot);
      readable = !field.last_arc;
    }
    const auto count = static_cast<std::uint32_t>(table_.slots.size() - head - 1);
    table_.slots[head].head = {count, kNotIndexed};
    if (count >= kIndexedArcs) {
      table_.slots[head].head.index =
          index_by_lower(table_, static_cast<std::uint32_t>(head) + 1, count);
    }
    heads_.push_back(static_cast<std::uint32_t>(head));
  }

  ByteCodedBlock block_;
  std::uint32_t length_;
  bool names_matter_;
  ARC_TABLE& table_;
  const LabelId* arc_labels_ = nullptr;
  std::uint32_t arc_label_count_ = 0;
  EngineVector<std::uint32_t> head_of_;
  EngineVector<std::uint32_t> heads_;
};

template <typename LayOut>
ARC_TABLE* make_table(LayOut lay_out) {
  try {
    std::unique_ptr<ARC_TABLE> table(new ARC_TABLE);
    if (!lay_out(*table)) return nullptr;
    return table.release();
  } catch (const std::bad_alloc&) {
    report_out_of_memory("MAKE_ARC_TABLE");
  }
}

}  // namespace

ARC_TABLE* MAKE_ARC_TABLE(const NETWORK* network) {
  return make_table([network](ARC_TABLE& table) {
    lay_out(network, table);
    return true;
  });
}

ARC_TABLE* MAKE_COMPACTED_ARC_TABLE(const NETWORK* network, int block_type) {
  return make_table([network, block_type](ARC_TABLE& table) {
    BlockLayout layout(network, block_type, table);
    const auto start = static_cast<std::uint32_t>(
        std::min<std::uintptr_t>(reinterpret_cast<std::uintptr_t>(network->start.position) -
                                     reinterpret_cast<std::uintptr_t>(network->states.block),
                                 static_cast<std::uintptr_t>(network->block_length)));
    if (!layout.lay_out(start)) return false;
    table.start = 0;
    table.start_final = (network->flags & kNetStartFinal) != 0;
    return true;
  });
}

}  // namespace fst
