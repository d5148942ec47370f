// Range maps of networks: counted in one pass over the labels, filled in a second.
#include "lemmatizer_library/lookup/range_map.h"

#include <vector>

#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/lookup/side_tables.h"

namespace fst {
namespace {

LabelId side_symbol(LabelId id, Side side) {
  return side == Side::kUpper ? upper_of(id) : lower_of(id);
}

}  // namespace

bool is_vectorized(const NETWORK* network) {
  if (network->arc_storage != kStateCells) return false;
  const STATE* start = network->start.state;
  return start != nullptr && (start->flags & kStateVectorized) != 0;
}

void GET_RANGE_MAP(NETWORK* network, Side side) {
  MAKE_LOOKUP_TABLES();
  // The labels are taken as a label list, so `items` holds label ids, not membership flags.
  const ALPHABET* labels = network->labels != nullptr ? BINARY_TO_LABEL(network->labels) : nullptr;
  const std::int32_t count = labels != nullptr ? labels->len : 0;
  // One entry for every id up to the highest label and at least up to OTHER; example: labels 3 and
  // 40 give 41 entries when OTHER is below 40.
  std::int32_t length = OTHER + 1;
  for (std::int32_t k = 0; k < count; ++k) {
    if (labels->items[k] + 1 > length) length = labels->items[k] + 1;
  }
  auto* map = static_cast<RANGE_ENTRY*>(allocate_zeroed_or_fatal(
      static_cast<std::size_t>(length), sizeof(RANGE_ENTRY), "GET_RANGE_MAP"));
  // Kept by the network at once, so that it is given back with it whatever fails below.
  network->range_map_length = length;
  (side == Side::kUpper ? network->upper_range_map : network->lower_range_map) = map;
  // Entries that no label's side names keep kNoLabel, a count of 0 and no labels.
  for (std::int32_t id = 0; id < length; ++id) map[id].id = kNoLabel;
  for (std::int32_t k = 0; k < count; ++k) map[side_symbol(labels->items[k], side)].count++;
  if (map[OTHER].count == 0) map[OTHER].count = 1;  // OTHER alone, entered below
  for (std::int32_t id = 0; id < length; ++id) {
    if (map[id].count == 0) continue;
    map[id].id = static_cast<LabelId>(id);
    map[id].labels = static_cast<LabelId*>(
        allocate_or_fatal(sizeof(LabelId) * static_cast<std::size_t>(map[id].count), "SET_RANGE"));
  }
  // A fill position per symbol, so each entry's labels come in the order of `labels`.
  std::vector<std::int32_t> filled(static_cast<std::size_t>(length), 0);
  for (std::int32_t k = 0; k < count; ++k) {
    const LabelId symbol = side_symbol(labels->items[k], side);
    map[symbol].labels[filled[symbol]++] = labels->items[k];
  }
  // Only when no label has OTHER as its side does the entry reserved above get OTHER itself.
  if (filled[OTHER] == 0) map[OTHER].labels[0] = OTHER;
}

}  // namespace fst
