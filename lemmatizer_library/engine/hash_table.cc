// Chained hash tables with sorted chains.
#include "lemmatizer_library/engine/hash_table.h"

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"

namespace fst {
namespace {

// The link that points at the first entry not ordered before `key` in its chain; `*found` is
// set when that entry's key equals `key`.
HASH_ENTRY** find_link(HASH_TABLE* table, const void* key, HashRoutine hash, CompareRoutine compare,
                       bool* found) {
  // The chain is chosen by the hash modulo the bucket count, then walked in ascending key order.
  HASH_ENTRY** link = &table->buckets[hash(key) % table->size];
  *found = false;
  for (; *link != nullptr; link = &(*link)->next) {
    int order = compare(key, (*link)->key);
    if (order == 0) {
      *found = true;
      break;
    }
    // Because chains are sorted, the first entry ordered after the key ends the search, and the
    // link returned is where a new entry belongs.
    if (order < 0) break;
  }
  return link;
}

}  // namespace

HASH_TABLE* MAKE_HASH_TABLE(std::uint32_t size, const char* name) {
  // A size of 0 becomes 1 so the modulo in find_link never divides by zero.
  if (size == 0) size = 1;
  // The entry heap takes as many cells per block as there are buckets.
  HEAP* heap = INIT_HEAP(sizeof(HASH_ENTRY), size, name);
  auto* table = static_cast<HASH_TABLE*>(allocate_or_fatal(sizeof(HASH_TABLE), "MAKE_HASH_TABLE"));
  table->buckets = static_cast<HASH_ENTRY**>(allocate_zeroed(size, sizeof(HASH_ENTRY*)));
  if (table->buckets == nullptr) {
    // The table record is given back before the fatal report, since the throw leaves no caller
    // holding it.
    release(table);
    report_out_of_memory("MAKE_HASH_TABLE");
  }
  table->size = size;
  table->heap = heap;
  return table;
}

int HASH_INSERT(HASH_TABLE* table, const void* key, void* value, HashRoutine hash,
                CompareRoutine compare) {
  bool found;
  HASH_ENTRY** link = find_link(table, key, hash, compare, &found);
  if (found) {
    (*link)->value = value;
    return 0;
  }
  auto* entry = static_cast<HASH_ENTRY*>(cell_alloc(table->heap));
  if (entry == nullptr) return -1;
  entry->key = key;
  entry->value = value;
  // Spliced in at the found link, which keeps the chain ascending.
  entry->next = *link;
  *link = entry;
  return 0;
}

int HASH_LOOKUP(HASH_TABLE* table, const void* key, void** value, HashRoutine hash,
                CompareRoutine compare) {
  bool found;
  HASH_ENTRY** link = find_link(table, key, hash, compare, &found);
  *value = found ? (*link)->value : nullptr;
  return found ? 0 : -1;
}

}  // namespace fst
