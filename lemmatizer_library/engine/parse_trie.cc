// Giving back the lookup's parse tries and range maps.
#include "engine/parse_trie.h"

#include "engine/heap.h"
#include "engine/memory.h"
#include "engine/startup.h"

namespace fst {

void free_trie(PARSE_TABLE* table) {
  if (table == nullptr) return;
  for (TRIE_NODE*& node : table->entries) {
    if (node == nullptr) continue;
    free_trie(node->next);
    node->id = kNoLabel;
    node->next = nullptr;
    free_cell(node, engine_heaps().parse_table_nodes);
    node = nullptr;
  }
  free_cell(table, engine_heaps().parse_table_vectors);
}

void free_range_map(RANGE_ENTRY* map, std::int32_t length) {
  if (map == nullptr) return;
  for (std::int32_t i = 0; i < length; ++i) {
    if (map[i].count > 0) release(map[i].labels);
  }
  release(map);
}

}  // namespace fst
