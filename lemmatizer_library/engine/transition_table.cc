// Transition tables kept with tabular networks: attaching, detaching and freeing.
#include "lemmatizer_library/engine/transition_table.h"

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {

// A negative count is clamped to 0, and a count of 0 leaves ids null without a second allocation;
// when the ids cannot be allocated, the record is given back before the report so it is not left
// behind.
NTT_ALPHABET* NTT_alloc_alphabet(std::int32_t count) {
  auto* alphabet =
      static_cast<NTT_ALPHABET*>(allocate_or_fatal(sizeof(NTT_ALPHABET), "NTT_alloc_alphabet"));
  alphabet->count = count < 0 ? 0 : count;
  alphabet->ids = nullptr;
  if (alphabet->count > 0) {
    alphabet->ids = static_cast<LabelId*>(allocate_zeroed(alphabet->count, sizeof(LabelId)));
    if (alphabet->ids == nullptr) {
      release(alphabet);
      report_out_of_memory("NTT_alloc_alphabet");
    }
  }
  return alphabet;
}

std::int16_t* TTB_alloc_int16_vector(std::int32_t count) {
  // A negative count is clamped to 0 before the zeroed allocation.
  return static_cast<std::int16_t*>(allocate_zeroed_or_fatal(
      count < 0 ? 0 : count, sizeof(std::int16_t), "TTB_alloc_int16_vector"));
}

void NTT_attach_table(NTT_TABLE* table, NETWORK* network) {
  // The network's own states and arcs are given back before the table takes their place; the
  // unsigned table counts are narrowed to 32-bit signed counts.
  free_states_and_arcs(network);
  network->flags |= kNetTabular | kNetCompacted;
  network->state_count = static_cast<std::int32_t>(table->state_count);
  network->arc_count = static_cast<std::int32_t>(table->transition_count);
  network->states.table = table;
  network->arc_storage = kTransitionTable;
}

NTT_TABLE* NTT_detach_table(NETWORK* network) {
  NTT_TABLE* table = network->states.table;
  network->states.table = nullptr;
  // Switching the storage back to state cells makes the network read as a standard one, with a
  // single final start state and no arcs.
  network->arc_storage = kStateCells;
  network->flags &= ~(kNetTabular | kNetCompacted);
  network->state_count = 0;
  network->arc_count = 0;
  STATE* state = make_state(nullptr, network);
  state->flags |= kStateFinal;
  network->start.state = state;
  return table;
}

void NTT_free_table(NTT_TABLE* table) {
  if (table == nullptr) return;
  // Both alphabets are given back the same way: their ids first, then the record.
  for (NTT_ALPHABET* alphabet : {table->alphabet, table->column_map}) {
    if (alphabet != nullptr) release(alphabet->ids);
    release(alphabet);
  }
  // Every one of the eight array slots is given back, including the unused null ones.
  for (std::uint8_t* array : table->arrays) release(array);
  release(table);
}

}  // namespace fst
