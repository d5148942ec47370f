// The arcs of a network laid out for the lookup's walk: every state that the walk can reach
// as a head followed by its arcs in arc order, each arc with its label, the lower side of that
// label and its destination, so that the walk scans a few bytes an arc instead of following
// linked cells and asking the label table. A state of many arcs also gets an index of its arcs by
// lower side, each group in arc order, so that the walk meets only the arcs that can match.
// Made by the lookup (lookup/arc_table_builder.h) and kept in the network's `arc_table`; its
// size is bounded by the numbers of states and arcs it holds.
#ifndef ZZ_LEMMATIZER_ENGINE_ARC_TABLE_H_
#define ZZ_LEMMATIZER_ENGINE_ARC_TABLE_H_

#include <cstdint>

#include "lemmatizer_library/engine/label.h"
#include "lemmatizer_library/engine/memory.h"

namespace fst {

// A state of at least this many arcs gets an index by lower side.
inline constexpr std::uint32_t kIndexedArcs = 12;

// The first slot of a state: the number of its arcs, which fill the slots that follow it,
// and its index by lower side.
struct TableStateHead {
  std::uint32_t arc_count;
  std::uint32_t index;  // kNotIndexed, or the position of the state's ArcIndex in `indexes`
};

inline constexpr std::uint32_t kNotIndexed = UINT32_MAX;

struct TableArc {
  LabelId lower;  // the lower side of `label`
  LabelId label;
  // Bits 0-30: the slot of the destination state's head; bit 31: the destination is final
  // when reached by this arc.
  std::uint32_t destination;
};

inline constexpr std::uint32_t kTableArcFinal = 1u << 31;

// A state's head and then its arcs lie in consecutive slots, so that a state and its first
// arcs are usually read together. Each slot is written and read as one and the same member.
union TableSlot {
  TableStateHead head;
  TableArc arc;
};
static_assert(sizeof(TableSlot) == 8);

// The arcs of one lower side in an indexed state: `count` entries of ARC_TABLE::positions
// from `first`, each the slot of one of those arcs, ascending.
struct ArcGroup {
  LabelId lower;
  std::uint32_t first;
  std::uint32_t count;
};

// The groups of an indexed state: `group_count` groups from `first_group`, by ascending lower.
struct ArcIndex {
  std::uint32_t first_group;
  std::uint32_t group_count;
};

struct ARC_TABLE {
  EngineVector<TableSlot> slots;
  EngineVector<ArcIndex> indexes;
  EngineVector<ArcGroup> groups;
  EngineVector<std::uint32_t> positions;
  std::uint32_t start = 0;  // the slot of the start state's head
  bool start_final = false;
};

// Gives back a table; null is ignored.
void free_arc_table(ARC_TABLE* table);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_ARC_TABLE_H_
