// Chained hash tables with a fixed number of buckets, each chain kept in ascending order of
// the table's compare routine; entries are cells of a heap named after the table. Tables live
// until the process ends.
#ifndef ZZ_LEMMATIZER_ENGINE_HASH_TABLE_H_
#define ZZ_LEMMATIZER_ENGINE_HASH_TABLE_H_

#include <cstdint>

#include "lemmatizer_library/engine/heap.h"

namespace fst {

struct HASH_ENTRY {
  const void* key;
  void* value;
  HASH_ENTRY* next;
};

struct HASH_TABLE {
  HEAP* heap;            // entries; as many cells per block as buckets
  HASH_ENTRY** buckets;  // `size` chain heads
  std::uint32_t size;
};

using HashRoutine = std::uint32_t (*)(const void* key);
// Returns below 0, 0 or above 0 as `key` orders before, with or after `entry_key`.
using CompareRoutine = int (*)(const void* key, const void* entry_key);

// Returns an empty table of `size` buckets (at least 1) whose entry heap is named `name`.
// Out of memory is fatal ("MAKE_HASH_TABLE").
HASH_TABLE* MAKE_HASH_TABLE(std::uint32_t size, const char* name);

// Enters `key` with `value`, replacing the value of an equal key. Returns 0, or -1 when no
// entry cell can be had.
int HASH_INSERT(HASH_TABLE* table, const void* key, void* value, HashRoutine hash,
                CompareRoutine compare);

// Returns 0 and sets `*value` to the value of the key equal to `key`, or returns -1 and sets
// `*value` to null.
int HASH_LOOKUP(HASH_TABLE* table, const void* key, void** value, HashRoutine hash,
                CompareRoutine compare);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_HASH_TABLE_H_
