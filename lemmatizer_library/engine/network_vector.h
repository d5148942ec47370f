// Network vectors (the networks of one file, in file order) and the process-wide label vector
// buffer in which callers collect label ids.
#ifndef ZZ_LEMMATIZER_ENGINE_NETWORK_VECTOR_H_
#define ZZ_LEMMATIZER_ENGINE_NETWORK_VECTOR_H_

#include <cstdint>

#include "lemmatizer_library/engine/label.h"

namespace fst {

struct NETWORK;

struct NV {
  std::int32_t count;
  NETWORK** items;  // `count` slots; null when `count` is 0 or less
};

// A vector of `count` empty slots. Out of memory is fatal ("MAKE_NV").
NV* MAKE_NV(std::int32_t count);

// The network at `position`, or null after writing "*** No net at position %d\n" on the
// standard error stream when there is no such position.
NETWORK* nv_get(const NV* vector, std::int32_t position);

// Takes the network at `position` out: the following ones move down, the count falls by one.
// A position outside the vector is fatal ("POS out of range", "nv_extract").
NETWORK* nv_extract(NV* vector, std::int32_t position);

// Gives back the slots and the record; the networks stay. Null is ignored.
void free_nv(NV* vector);

// The label vector buffer: the ids collected since INIT_LAB_VECTOR, grown 256 values at a time,
// never freed. INIT_LAB_VECTOR empties it (making it at the first use, so it requires a call
// before ADD_LABEL_VECTOR); ADD_LABEL_VECTOR appends.
void INIT_LAB_VECTOR();
void ADD_LABEL_VECTOR(LabelId id);
// The count (0 before any use) and the ids (null before any use).
std::int32_t LAB_VECTOR_LENGTH();
const LabelId* LAB_VECTOR_ITEMS();

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_NETWORK_VECTOR_H_
