// Network vectors and the label vector buffer.
#include "lemmatizer_library/engine/network_vector.h"

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"

namespace fst {
namespace {

constexpr std::int32_t kLabelVectorStep = 256;

// Room for 255 ids at first, 256 more at each growth. The count is kept in 32 bits of its own:
// a 16-bit count slot in the buffer would wrap after 32767 ids.
LabelId* g_label_vector = nullptr;
std::int32_t g_room = 0;
std::int32_t g_count = 0;

}  // namespace

// Slots come zero-filled, so each starts null; a count of 0 or less makes no slot array at all and
// leaves `items` null.
NV* MAKE_NV(std::int32_t count) {
  auto* vector = static_cast<NV*>(allocate_or_fatal(sizeof(NV), "MAKE_NV"));
  vector->count = count;
  vector->items = nullptr;
  if (count > 0) {
    vector->items = static_cast<NETWORK**>(allocate_zeroed(count, sizeof(NETWORK*)));
    if (vector->items == nullptr) {
      // The record is given back before the report, so a failed slot allocation keeps nothing.
      release(vector);
      report_out_of_memory("MAKE_NV");
    }
  }
  return vector;
}

NETWORK* nv_get(const NV* vector, std::int32_t position) {
  if (position < 0 || position >= vector->count) {
    io_print(stderr, "*** No net at position %d\n", position);
    return nullptr;
  }
  return vector->items[position];
}

NETWORK* nv_extract(NV* vector, std::int32_t position) {
  if (position < 0 || position >= vector->count) {
    report_fatal("POS out of range", "nv_extract", position);
  }
  NETWORK* network = vector->items[position];
  // Closes the gap: with a count of 3 and position 0, items 1 and 2 move to 0 and 1 and the count
  // becomes 2.
  for (std::int32_t i = position; i + 1 < vector->count; ++i)
    vector->items[i] = vector->items[i + 1];
  vector->count--;
  // The vacated last slot is cleared, so slots past `count` hold no second copy of a moved
  // network.
  vector->items[vector->count] = nullptr;
  return network;
}

void free_nv(NV* vector) {
  if (vector == nullptr) return;
  release(vector->items);
  release(vector);
}

void INIT_LAB_VECTOR() {
  if (g_label_vector == nullptr) {
    g_label_vector = static_cast<LabelId*>(
        allocate_or_fatal(kLabelVectorStep * sizeof(LabelId), "INIT_LAB_VECTOR"));
    g_room = kLabelVectorStep;
  }
  g_count = 0;
}

void ADD_LABEL_VECTOR(LabelId id) {
  // Grows one step early and so always keeps a free slot. After INIT_LAB_VECTOR the room is 256
  // and ids fill indexes 0 to 254. The add that finds a count of 255 grows the room to 512 before
  // storing at index 255.
  if (g_count == g_room - 1) {
    auto* larger = static_cast<LabelId*>(
        reallocate(g_label_vector, (g_room + kLabelVectorStep) * sizeof(LabelId)));
    if (larger == nullptr) report_out_of_memory("ADD_LABEL_VECTOR");
    g_label_vector = larger;
    g_room += kLabelVectorStep;
  }
  g_label_vector[g_count++] = id;
}

std::int32_t LAB_VECTOR_LENGTH() { return g_count; }

const LabelId* LAB_VECTOR_ITEMS() { return g_label_vector; }

}  // namespace fst
