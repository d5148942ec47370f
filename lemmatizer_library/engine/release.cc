// Giving back networks: one cell, one whole network, and all networks of a loaded file.
#include "lemmatizer_library/engine/release.h"

#include "lemmatizer_library/engine/arc_table.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/state_labels.h"
#include "lemmatizer_library/engine/transition_table.h"

namespace fst {
namespace {

// Gives back the arc block and `arc_labels`, or the transition table; states and arcs are left
// to the caller (a heap reset or free_states_and_arcs).
void free_arc_storage(NETWORK* network) {
  if (network->arc_storage == kTransitionTable) {
    NTT_free_table(network->states.table);
  } else if (network->arc_storage == kArcBlock) {
    release(network->states.block);
  }
  free_alph(network->arc_labels);
  network->arc_labels = nullptr;
  network->states.first = nullptr;
  network->start.state = nullptr;
  network->arc_storage = kStateCells;
}

}  // namespace

void free_net_cell(NETWORK* network) {
  free_alph(network->labels);
  free_alph(network->sigma);
  free_props(network);
  free_trie(network->upper_trie);
  free_trie(network->lower_trie);
  free_range_map(network->lower_range_map, network->range_map_length);
  free_range_map(network->upper_range_map, network->range_map_length);
  free_arc_table(network->arc_table);
  free_cell(network, engine_heaps().networks);
}

void free_network(NETWORK* network) {
  if (network == nullptr) return;
  switch (network->arc_storage) {
    case kTransitionTable:
      NTT_free_table(NTT_detach_table(network));
      free_states_and_arcs(network);  // the one state the detach made
      break;
    case kArcBlock:
      free_arc_storage(network);
      break;
    case kStateCells:
      free_states_and_arcs(network);
      break;
  }
  free_net_cell(network);
}

void release_loaded_file(NETWORK* first, NV* others) {
  if (first != nullptr) {
    free_arc_storage(first);
    free_net_cell(first);
  }
  if (others != nullptr) {
    for (std::int32_t i = 0; i < others->count; ++i) {
      if (others->items[i] == nullptr) continue;
      free_arc_storage(others->items[i]);
      free_net_cell(others->items[i]);
    }
  }
  free_nv(others);
  forget_all_state_labels();
  reset_heap(engine_heaps().states);
  reset_heap(engine_heaps().arcs);
  reset_heap(engine_heaps().arc_vectors);
}

}  // namespace fst
