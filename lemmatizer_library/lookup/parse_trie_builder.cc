// Parse tries from label alphabets; tables and nodes are cells of the start-up's parse heaps.
#include "lemmatizer_library/lookup/parse_trie_builder.h"

#include <cstring>

#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/lookup/lookup_state.h"
#include "lemmatizer_library/lookup/side_tables.h"

namespace fst {
namespace {

// Each of the 256 entries starts null, meaning no symbol goes on with that byte at this point.
PARSE_TABLE* make_table() {
  auto* table = static_cast<PARSE_TABLE*>(cell_alloc(engine_heaps().parse_table_vectors));
  std::memset(table->entries, 0, sizeof table->entries);
  return table;
}

// kNoLabel marks a node that is only the prefix of longer names; PARSE_WORD takes only ids of 0
// and up as matches.
TRIE_NODE* make_node(LabelId id) {
  auto* node = static_cast<TRIE_NODE*>(cell_alloc(engine_heaps().parse_table_nodes));
  node->id = id;
  node->next = nullptr;
  return node;
}

LabelId side_symbol(LabelId id, Side side) {
  return side == Side::kUpper ? upper_of(id) : lower_of(id);
}

const FatChar* symbol_name(LabelId id) {
  const LABEL* label = id_to_label(id);
  // Only an atomic label has a name; any other gives null, which ADD_TO_PARSE_TRIE skips.
  return label->arity == 1 ? label->data.atomic->name : nullptr;
}

// With OTHER in the alphabet, no first byte from 2 up fails to yield a symbol.
void fill_root_with_other(PARSE_TABLE* root) {
  // Bytes 0 and 1 never get OTHER; a prefix-only node keeps its subtable and gains OTHER as its
  // own id, so with "ab" a symbol and "a" none, the byte "a" alone now yields OTHER.
  for (int byte = 2; byte < 256; ++byte) {
    TRIE_NODE*& node = root->entries[byte];
    if (node == nullptr) {
      node = make_node(OTHER);
    } else if (node->id == kNoLabel) {
      node->id = OTHER;
    }
  }
}

}  // namespace

void ADD_TO_PARSE_TRIE(PARSE_TABLE* root, const FatChar* name, LabelId id) {
  // A later name with the same bytes overwrites the id already entered, so the later id wins.
  if (id == EPSILON || id == OTHER || name == nullptr || name[0] == 0) return;
  PARSE_TABLE* table = root;
  for (const FatChar* c = name;; ++c) {
    // Only the low byte of each character is used, so names that differ only above it share nodes.
    TRIE_NODE*& node = table->entries[*c & 0xFF];
    if (node == nullptr) node = make_node(kNoLabel);
    // Example: "ab" makes or reuses the root's node for "a" with a new subtable, then gives the id
    // to the node for "b" in it.
    if (c[1] == 0) {
      node->id = id;
      return;
    }
    if (node->next == nullptr) node->next = make_table();
    table = node->next;
  }
}

PARSE_TABLE* MAKE_PARSE_TRIE(ALPHABET* alphabet, Side side) {
  MAKE_LOOKUP_TABLES();
  PARSE_TABLE* root = make_table();
  if (alphabet == nullptr) return root;
  // The alphabet is converted in place, so its kind is noted to restore it at the end.
  const bool was_label_list = alphabet->type == kLabelList;
  LABEL_TO_BINARY(alphabet);
  for (std::int32_t id = 0; id < alphabet->len; ++id) {
    // In binary form `items[id]` is nonzero when label `id` belongs to the alphabet.
    if (alphabet->items[id] == 0 || id == EPSILON || id == OTHER) continue;
    const LabelId symbol = side_symbol(static_cast<LabelId>(id), side);
    ADD_TO_PARSE_TRIE(root, symbol_name(symbol), symbol);
  }
  // Run after every name is entered, so OTHER fills only the gaps and prefix-only nodes.
  if (OTHER < alphabet->len && alphabet->items[OTHER] != 0) fill_root_with_other(root);
  if (was_label_list) BINARY_TO_LABEL(alphabet);
  return root;
}

void ADD_LOOKUP_SYMBOLS(PARSE_TABLE* root) {
  // Entered last, so they overwrite any symbol of the alphabet spelled "&" or "*".
  static const FatChar kWildcardName[] = {'&', 0};
  static const FatChar kStarName[] = {'*', 0};
  ADD_TO_PARSE_TRIE(root, kWildcardName, wildcard_id());
  ADD_TO_PARSE_TRIE(root, kStarName, STAR_SYMBOL);
}

}  // namespace fst
