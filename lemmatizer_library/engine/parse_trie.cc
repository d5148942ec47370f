// Giving back the lookup's parse tries and range maps.
#include "lemmatizer_library/engine/parse_trie.h"

#include "lemmatizer_library/engine/heap.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {

namespace {

void free_node(TRIE_NODE*& node) {
  node->id = kNoLabel;
  node->next = nullptr;
  free_cell(node, engine_heaps().parse_table_nodes);
  node = nullptr;
}

}  // namespace

// A trie is as deep as its longest symbol name, which a network file sets, so it is freed
// without recursion. Going down through a node, that node's `next` is turned to point at the
// table above, the way back up. Each table's nodes are freed in byte order, so when a table
// is reached again from below, its first node left is the one that was gone down through.
void free_trie(PARSE_TABLE* table) {
  PARSE_TABLE* above = nullptr;
  while (table != nullptr) {
    TRIE_NODE* down = nullptr;
    for (TRIE_NODE*& node : table->entries) {
      if (node == nullptr) continue;
      if (node->next != nullptr) {
        down = node;
        break;
      }
      free_node(node);
    }
    if (down != nullptr) {
      PARSE_TABLE* below = down->next;
      down->next = above;
      above = table;
      table = below;
      continue;
    }
    free_cell(table, engine_heaps().parse_table_vectors);
    table = above;
    if (table == nullptr) return;
    for (TRIE_NODE*& node : table->entries) {
      if (node == nullptr) continue;
      above = node->next;
      free_node(node);
      break;
    }
  }
}

void free_range_map(RANGE_ENTRY* map, std::int32_t length) {
  if (map == nullptr) return;
  for (std::int32_t i = 0; i < length; ++i) {
    if (map[i].count > 0) release(map[i].labels);
  }
  release(map);
}

}  // namespace fst
