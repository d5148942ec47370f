// Giving networks back: whole networks of each arc storage, and the release of a loaded file,
// after which a new load takes the same cells again.
#include "lemmatizer_library/engine/release.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/transition_table.h"

namespace fst {
namespace {

// The cells one simulated load took, by heap.
struct Cells {
  std::set<void*> networks, states, arcs, alphabets, trie;
  bool operator==(const Cells&) const = default;
};

struct Load {
  NETWORK* first;
  NV* others;
  Cells cells;
};

PARSE_TABLE* make_trie(LabelId id, Cells& cells) {
  auto* root = static_cast<PARSE_TABLE*>(cell_alloc(engine_heaps().parse_table_vectors));
  std::memset(root, 0, sizeof *root);
  auto* node = static_cast<TRIE_NODE*>(cell_alloc(engine_heaps().parse_table_nodes));
  node->id = id;
  node->next = static_cast<PARSE_TABLE*>(cell_alloc(engine_heaps().parse_table_vectors));
  std::memset(node->next, 0, sizeof *node->next);
  root->entries[static_cast<unsigned char>('a')] = node;
  cells.trie.insert({root, node, node->next});
  return root;
}

// A standard network of three states in a chain a, b, with a final last state.
NETWORK* make_standard(Cells& cells) {
  NETWORK* network = MAKE_NETWORK();
  cells.networks.insert(network);
  STATE* last = make_state(nullptr, network);
  last->flags |= kStateFinal;
  STATE* middle = make_state(nullptr, network);
  STATE* start = make_state(nullptr, network);
  network->start.state = start;
  LabelId a = INTERN_SYMBOL("a");
  LabelId b = INTERN_SYMBOL("b");
  ARC* first_arc = make_arc(a, middle, network);
  ARC* second_arc = make_arc(b, last, network);
  add_arc(first_arc, start, network);
  add_arc(second_arc, middle, network);
  cells.states.insert({last, middle, start});
  cells.arcs.insert({first_arc, second_arc});
  const LabelId labels[] = {a, b};
  network->labels = LABELS_TO_ALPH(labels, 2, kLabelList);
  cells.alphabets.insert({network->labels, SIGMA(network)});
  ADD_PROP(network, THIN_TO_FAT("NAME"), static_cast<OBJECT*>(allocate_zeroed(1, sizeof(OBJECT))));
  return network;
}

// The state given back last when the state list is freed from its head: its tail.
STATE* tail_state(const NETWORK* network) {
  STATE* state = network->states.first;
  while (state->next != nullptr) state = state->next;
  return state;
}

Load load() {
  Load loaded{};
  Cells& cells = loaded.cells;
  loaded.first = make_standard(cells);
  loaded.first->upper_trie = make_trie(INTERN_SYMBOL("a"), cells);
  loaded.first->lower_trie = make_trie(INTERN_SYMBOL("a"), cells);

  NETWORK* compacted = MAKE_NETWORK();
  cells.networks.insert(compacted);
  compacted->flags = kNetCompacted;
  set_arc_block(compacted, static_cast<std::uint8_t*>(allocate_zeroed(16, 1)), 16, 1);
  compacted->labels = MAKE_ALPH(2, kLabelList);
  compacted->arc_labels = copy_alph(compacted->labels);
  cells.alphabets.insert({compacted->labels, compacted->arc_labels});
  compacted->range_map_length = 2;
  compacted->lower_range_map = static_cast<RANGE_ENTRY*>(allocate_zeroed(2, sizeof(RANGE_ENTRY)));
  compacted->lower_range_map[1] = RANGE_ENTRY{
      INTERN_SYMBOL("a"), 1, static_cast<LabelId*>(allocate_zeroed(1, sizeof(LabelId)))};

  NETWORK* tabular = make_standard(cells);  // the standard part read before its table
  auto* table = static_cast<NTT_TABLE*>(allocate_zeroed(1, sizeof(NTT_TABLE)));
  table->alphabet = NTT_alloc_alphabet(2);
  table->column_map = NTT_alloc_alphabet(3);
  table->state_count = 5;
  table->transition_count = 7;
  for (int i = 0; i < 4; ++i) table->arrays[i] = static_cast<std::uint8_t*>(allocate_zeroed(8, 1));
  NTT_attach_table(table, tabular);

  loaded.others = MAKE_NV(2);
  loaded.others->items[0] = compacted;
  loaded.others->items[1] = tabular;
  return loaded;
}

TEST(ReleaseTest, ANewLoadAfterAReleaseTakesTheSameCellsAgain) {
  INIT_GLOBALS();
  release_loaded_file(nullptr, nullptr);  // the library's state before any load: nothing held
  Load before = load();
  NETWORK* last_given_back = before.others->items[1];
  release_loaded_file(before.first, before.others);
  EXPECT_EQ(engine_heaps().states->current_block, engine_heaps().states->first_block);
  EXPECT_EQ(engine_heaps().arcs->cells_taken, 0u);

  Load after = load();
  EXPECT_EQ(after.first, last_given_back);  // the network cell given back last comes first
  EXPECT_EQ(after.cells.networks, before.cells.networks);
  EXPECT_EQ(after.cells.states, before.cells.states);
  EXPECT_EQ(after.cells.arcs, before.cells.arcs);
  EXPECT_EQ(after.cells.alphabets, before.cells.alphabets);
  EXPECT_EQ(after.cells.trie, before.cells.trie);
  release_loaded_file(after.first, after.others);
  release_loaded_file(nullptr, nullptr);
}

TEST(ReleaseTest, AttachingATableGivesBackTheStandardPartAndDetachingLeavesOneFinalState) {
  INIT_GLOBALS();
  Cells cells;
  NETWORK* network = make_standard(cells);
  STATE* tail = tail_state(network);
  auto* table = static_cast<NTT_TABLE*>(allocate_zeroed(1, sizeof(NTT_TABLE)));
  table->state_count = 5;
  table->transition_count = 7;
  NTT_attach_table(table, network);
  EXPECT_EQ(network->flags & (kNetTabular | kNetCompacted), kNetTabular | kNetCompacted);
  EXPECT_EQ(network->state_count, 5);
  EXPECT_EQ(network->arc_count, 7);
  EXPECT_EQ(network->start.state, nullptr);
  EXPECT_EQ(network->states.table, table);
  EXPECT_EQ(ALLOC_STATE(), tail);  // the states went back to their heap

  EXPECT_EQ(NTT_detach_table(network), table);
  EXPECT_EQ(network->flags & (kNetTabular | kNetCompacted), 0);
  EXPECT_EQ(network->state_count, 1);
  EXPECT_EQ(network->arc_count, 0);
  EXPECT_EQ(network->start.state, network->states.first);
  EXPECT_NE(network->start.state->flags & kStateFinal, 0);
  NTT_free_table(table);
  free_network(network);
}

TEST(ReleaseTest, FreeNetworkGivesBackEachStorage) {
  INIT_GLOBALS();
  Load loaded = load();
  STATE* tail = tail_state(loaded.first);
  free_network(loaded.first);
  EXPECT_EQ(ALLOC_STATE(), tail);
  free_network(loaded.others->items[0]);
  free_network(loaded.others->items[1]);
  free_nv(loaded.others);
  free_network(nullptr);

  // A network whose reading failed before its table came is freed as the standard one it is.
  Cells cells;
  NETWORK* unfinished = make_standard(cells);
  unfinished->flags |= kNetTabular;
  free_network(unfinished);
}

}  // namespace
}  // namespace fst
