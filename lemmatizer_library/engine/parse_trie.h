// The records of the lookup's parse tries and range maps, which the lookup makes and the
// networks that hold them give back. A parse table is 256 entries indexed by byte value, each
// empty or a trie node; tables are cells of "Parse table vectors", nodes of "Parse table nodes".
#ifndef ZZ_LEMMATIZER_ENGINE_PARSE_TRIE_H_
#define ZZ_LEMMATIZER_ENGINE_PARSE_TRIE_H_

#include <cstdint>

#include "lemmatizer_library/engine/label.h"

namespace fst {

struct PARSE_TABLE;

struct TRIE_NODE {
  LabelId id;         // the symbol the bytes up to here spell, or -1
  PARSE_TABLE* next;  // the table of the following byte, or null
};

struct PARSE_TABLE {
  TRIE_NODE* entries[256];
};

// One entry of a range map: a symbol and the labels whose side it is, in the order of the
// network's labels.
struct RANGE_ENTRY {
  LabelId id;
  std::int32_t count;
  LabelId* labels;  // `count` ids (engine allocator); null when `count` is 0
};

// Gives back every node and table of the trie under `table`, then `table`. Null is ignored.
void free_trie(PARSE_TABLE* table);

// Gives back the label lists of the `length` entries (those whose count is above 0), then the
// array (engine allocator). Null is ignored.
void free_range_map(RANGE_ENTRY* map, std::int32_t length);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_PARSE_TRIE_H_
