// Alphabets in their two forms, with items from power-of-two "Label vectors" heaps.
#include "lemmatizer_library/engine/alphabet.h"

#include <cstring>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/heap.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {
namespace {

// Capacities of label-vector cells run in powers of two from this smallest to the largest; 4 << 13
// is 32768, which gives the 14 classes.
constexpr std::int32_t kSmallestCapacity = 4;
constexpr std::int32_t kLargestCapacity = 32768;
constexpr int kCapacityClasses = 14;  // 4, 8, ..., 32768
constexpr std::uint32_t kLabelVectorsPerBlock = 8;

// Each class's heap is made by label_vector_heap the first time that capacity is asked for, so
// unused capacities make no heap.
HEAP* g_label_vectors[kCapacityClasses] = {};  // by class, made at first use

// The class of a capacity that is a power of two from 4 to 32768, or -1.
int capacity_class(std::int32_t capacity) {
  int index = 0;
  // Walks 4, 8, 16, ... alongside its index: 16 gives 2 and 32768 gives 13, while 12 or 0 matches
  // nothing and gives -1.
  for (std::int32_t c = kSmallestCapacity; c <= kLargestCapacity; c <<= 1, ++index) {
    if (c == capacity) return index;
  }
  return -1;
}

HEAP* label_vector_heap(int index) {
  if (g_label_vectors[index] == nullptr) {
    // Each cell holds 4 << index label ids; index 2 gives cells of 16 ids.
    std::uint32_t capacity = static_cast<std::uint32_t>(kSmallestCapacity) << index;
    g_label_vectors[index] =
        INIT_HEAP(capacity * sizeof(LabelId), kLabelVectorsPerBlock, "Label vectors");
  }
  return g_label_vectors[index];
}

// Replaces the items of `alphabet` by `items` of capacity `max`, giving the old ones back.
void replace_items(ALPHABET* alphabet, LabelId* items, std::int32_t max) {
  // The old items go back to the heap of their own capacity class before the new pointer is
  // stored; FREE_ALPH_ITEMS also zeroes len, so callers set len after this.
  FREE_ALPH_ITEMS(alphabet);
  alphabet->items = items;
  alphabet->max = max;
}

ALPHABET* new_alphabet(std::int32_t len, std::int16_t type) {
  auto* alphabet = static_cast<ALPHABET*>(cell_alloc(engine_heaps().alphabets));
  alphabet->type = type;
  // A negative length is stored as 0, and MAKE_ALPH_ITEMS then gives no items and a max of 0.
  alphabet->len = len < 0 ? 0 : len;
  alphabet->items = MAKE_ALPH_ITEMS(len, &alphabet->max);
  return alphabet;
}

}  // namespace

LabelId* MAKE_ALPH_ITEMS(std::int32_t len, std::int32_t* max) {
  *max = 0;
  // A zero or negative length takes no cell, leaving null items with a max of 0, the pair
  // FREE_ALPH_ITEMS treats as nothing to give back.
  if (len <= 0) return nullptr;
  if (len > kLargestCapacity) {
    report_fatal("Cannot allocate alphabet larger than MAX_LABEL", "MAKE_ALPH_ITEMS", len);
  }
  // Rounds up to a power of two no smaller than 4: a length of 3 gives 4, 5 gives 8 and 4096 gives
  // 4096.
  std::int32_t capacity = kSmallestCapacity;
  while (capacity < len) capacity <<= 1;
  auto* items = static_cast<LabelId*>(cell_alloc(label_vector_heap(capacity_class(capacity))));
  // Cells from the free list or from a reset heap keep old contents, so the whole capacity is
  // cleared; a binary vector reads its unset slots as 0.
  std::memset(items, 0, capacity * sizeof(LabelId));
  *max = capacity;
  return items;
}

ALPHABET* MAKE_ALPH(std::int32_t len, std::int32_t type) {
  if (type != kBinaryVector && type != kLabelList) report_fatal("Bad type", "MAKE_ALPH", type);
  if (len > MAX_LABEL) {
    report_fatal("Cannot allocate alphabet larger than MAX_LABEL", "MAKE_ALPH", len);
  }
  return new_alphabet(len, static_cast<std::int16_t>(type));
}

ALPHABET* copy_alph(const ALPHABET* alphabet) {
  if (alphabet == nullptr) return nullptr;
  ALPHABET* copy = new_alphabet(alphabet->len, alphabet->type);
  // Only the `len` values in use are copied; the rest of the copy's capacity was zeroed when
  // taken.
  if (alphabet->len > 0) std::memcpy(copy->items, alphabet->items, alphabet->len * sizeof(LabelId));
  return copy;
}

ALPHABET* LABELS_TO_ALPH(const LabelId* ids, std::int32_t count, std::int32_t type) {
  LabelId highest = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    // Every id is checked before anything is made, so a bad id leaves no half-built alphabet; the
    // highest id also sizes a vector.
    if (ids[i] < 0) report_fatal("Bad label id", "LABELS_TO_ALPH", ids[i]);
    if (ids[i] > highest) highest = ids[i];
  }
  if (highest >= label_count()) report_fatal("Bad label id", "LABELS_TO_ALPH", highest);
  if (type == kLabelList) {
    ALPHABET* list = MAKE_ALPH(count, kLabelList);
    for (std::int32_t i = 0; i < count; ++i) list->items[i] = ids[i];
    return list;
  }
  // Built by growth: a vector over id 32767 needs 32768 slots, above MAKE_ALPH's limit.
  ALPHABET* vector = adjust_alph_size(MAKE_ALPH(0, kBinaryVector), highest + 1);
  // Every id was checked to lie in 0 to highest, so each index falls within the highest + 1 slots;
  // a repeated id sets the same slot again.
  for (std::int32_t i = 0; i < count; ++i) vector->items[ids[i]] = 1;
  return vector;
}

ALPHABET* adjust_alph_size(ALPHABET* alphabet, std::int32_t len) {
  if (alphabet == nullptr) report_fatal("can't adjust null alph", "adjust_alph_size", 0);
  // Never shrinks: a length not above the current one returns the alphabet unchanged.
  if (len <= alphabet->len) return alphabet;
  // Items move only when the capacity is too small, else only len grows. With len 3 and max 4,
  // asking for 10 takes new items of 16 and copies the 3 values.
  if (alphabet->max < len) {
    std::int32_t max;
    LabelId* items = MAKE_ALPH_ITEMS(len, &max);
    if (alphabet->len > 0) std::memcpy(items, alphabet->items, alphabet->len * sizeof(LabelId));
    replace_items(alphabet, items, max);
  }
  alphabet->len = len;
  return alphabet;
}

ALPHABET* BINARY_TO_LABEL(ALPHABET* alphabet) {
  if (alphabet == nullptr || alphabet->type == kLabelList) return alphabet;
  std::int32_t count = 0;
  // Counts the members first so the list is taken at its final size: slots {0,1,0,1} give a count
  // of 2 and then the list {1,3} at capacity 4.
  for (std::int32_t i = 0; i < alphabet->len; ++i) count += alphabet->items[i] != 0;
  std::int32_t max;
  LabelId* items = MAKE_ALPH_ITEMS(count, &max);
  std::int32_t next = 0;
  for (std::int32_t i = 0; i < alphabet->len; ++i) {
    if (alphabet->items[i] != 0) items[next++] = static_cast<LabelId>(i);
  }
  replace_items(alphabet, items, max);
  // Set only after replace_items, which zeroes len.
  alphabet->len = count;
  alphabet->type = kLabelList;
  return alphabet;
}

ALPHABET* LABEL_TO_BINARY(ALPHABET* alphabet) {
  if (alphabet == nullptr || alphabet->type == kBinaryVector) return alphabet;
  std::int32_t len = 0;  // highest id + 1; an empty list makes an empty vector
  for (std::int32_t i = 0; i < alphabet->len; ++i) {
    // The vector length is the highest id + 1: the list {5,2} gives 6, taken at capacity 8, with a
    // 1 at slots 2 and 5.
    if (alphabet->items[i] + 1 > len) len = alphabet->items[i] + 1;
  }
  std::int32_t max;
  LabelId* items = MAKE_ALPH_ITEMS(len, &max);
  for (std::int32_t i = 0; i < alphabet->len; ++i) {
    // A negative id in the list has no slot and is skipped.
    if (alphabet->items[i] >= 0) items[alphabet->items[i]] = 1;
  }
  replace_items(alphabet, items, max);
  alphabet->len = len;
  alphabet->type = kBinaryVector;
  return alphabet;
}

void sigma_add(ALPHABET* alphabet, LabelId id) {
  // EPSILON and negative ids return before any conversion, so such a call leaves a label list as a
  // list.
  if (id == EPSILON || id < 0) return;
  LABEL_TO_BINARY(alphabet);
  if (id >= alphabet->len) {
    // Within capacity only len moves: with len 3 and max 4, id 3 makes len 4 in place, while id 9
    // goes through adjust_alph_size to 10 at capacity 16.
    if (id < alphabet->max) {
      alphabet->len = id + 1;
    } else {
      adjust_alph_size(alphabet, id + 1);
    }
  }
  alphabet->items[id] = 1;
}

void sigma_add_label(ALPHABET* alphabet, LabelId id) {
  const LABEL* label = id_to_label(id);
  // An id with no label adds nothing.
  if (label == nullptr) return;
  if (label->arity == 1) {
    sigma_add(alphabet, id);
    return;
  }
  // A tuple label adds each of its component ids rather than its own id; a component that is
  // EPSILON is dropped by sigma_add.
  for (int i = 0; i < label->arity; ++i) sigma_add(alphabet, label->data.tuple->ids[i]);
}

void FREE_ALPH_ITEMS(ALPHABET* alphabet) {
  // An alphabet with no items gives nothing back and keeps its len and max.
  if (alphabet->items == nullptr) return;
  // The capacity names the heap the items came from; a max that is not a power of two from 4 to
  // 32768 matches no heap.
  int index = capacity_class(alphabet->max);
  if (index < 0) report_fatal("Illegal ALPH max", "FREE_ALPH_ITEMS", 0);
  free_cell(alphabet->items, label_vector_heap(index));
  alphabet->items = nullptr;
  alphabet->len = 0;
  alphabet->max = 0;
}

void free_alph(ALPHABET* alphabet) {
  if (alphabet == nullptr) return;
  // Items go first, while the record still holds their pointer and capacity.
  FREE_ALPH_ITEMS(alphabet);
  free_cell(alphabet, engine_heaps().alphabets);
}

}  // namespace fst
