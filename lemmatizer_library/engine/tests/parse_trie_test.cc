// Giving back parse tries: every table and node, however deep the trie, on a small stack.
#include "lemmatizer_library/engine/parse_trie.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstring>
#include <set>

#include "lemmatizer_library/engine/heap.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {
namespace {

struct TrieCells {
  std::set<void*> tables, nodes;
};

PARSE_TABLE* new_table(TrieCells& cells) {
  auto* table = static_cast<PARSE_TABLE*>(cell_alloc(engine_heaps().parse_table_vectors));
  std::memset(table, 0, sizeof *table);
  cells.tables.insert(table);
  return table;
}

TRIE_NODE* new_node(PARSE_TABLE* table, unsigned char byte, TrieCells& cells) {
  auto* node = static_cast<TRIE_NODE*>(cell_alloc(engine_heaps().parse_table_nodes));
  node->id = byte;
  node->next = nullptr;
  table->entries[byte] = node;
  cells.nodes.insert(node);
  return node;
}

// A trie of the symbol names "x", "ab", "ac", "b..." (`depth` bytes) and "bz": every table
// holds nodes without a following table around one with it.
PARSE_TABLE* make_deep_trie(int depth, TrieCells& cells) {
  PARSE_TABLE* root = new_table(cells);
  new_node(root, 'x', cells);
  TRIE_NODE* a = new_node(root, 'a', cells);
  a->next = new_table(cells);
  new_node(a->next, 'b', cells);
  new_node(a->next, 'c', cells);
  PARSE_TABLE* table = root;  // the table that takes the next "b"
  for (int i = 0; i < depth; ++i) {
    TRIE_NODE* b = new_node(table, 'b', cells);
    new_node(table, 'z', cells);
    b->next = new_table(cells);
    table = b->next;
  }
  return root;
}

void* free_on_this_thread(void* trie) {
  free_trie(static_cast<PARSE_TABLE*>(trie));
  return nullptr;
}

TEST(ParseTrieTest, FreesEveryCellOfADeepTrieOnASmallStack) {
  TrieCells made;
  PARSE_TABLE* trie = make_deep_trie(20000, made);

  // A trie as deep as a long symbol name must not need a stack frame per byte.
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, free_on_this_thread, trie), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);

  // Every cell went back to its heap: as many new cells are the same cells again.
  std::set<void*> tables, nodes;
  for (size_t i = 0; i < made.tables.size(); ++i) {
    tables.insert(cell_alloc(engine_heaps().parse_table_vectors));
  }
  for (size_t i = 0; i < made.nodes.size(); ++i) {
    nodes.insert(cell_alloc(engine_heaps().parse_table_nodes));
  }
  EXPECT_EQ(tables, made.tables);
  EXPECT_EQ(nodes, made.nodes);
  for (void* cell : tables) free_cell(cell, engine_heaps().parse_table_vectors);
  for (void* cell : nodes) free_cell(cell, engine_heaps().parse_table_nodes);
}

TEST(ParseTrieTest, NullIsIgnored) {
  HEAP* tables = engine_heaps().parse_table_vectors;
  HEAP* nodes = engine_heaps().parse_table_nodes;
  const void* tables_free = tables->free_list;
  const void* nodes_free = nodes->free_list;
  free_trie(nullptr);
  EXPECT_EQ(tables->free_list, tables_free);  // no cell went back to either heap
  EXPECT_EQ(nodes->free_list, nodes_free);
}

}  // namespace
}  // namespace fst
