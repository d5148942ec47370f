// Alphabets: sets or lists of label ids in one of two forms, a binary vector (a 1 at the
// position of each member id) or a label list (the ids in order). Records are cells of the
// heap "Alphabets"; their items are cells of the "Label vectors" heap of their capacity, a
// power of two from 4 to 32768, zero-filled when taken.
#ifndef ZZ_LEMMATIZER_ENGINE_ALPHABET_H_
#define ZZ_LEMMATIZER_ENGINE_ALPHABET_H_

#include <cstdint>

#include "lemmatizer_library/engine/label.h"

namespace fst {

constexpr std::int32_t MAX_LABEL = 32767;

constexpr std::int16_t kBinaryVector = 0;
constexpr std::int16_t kLabelList = 1;

struct ALPHABET {
  std::int16_t type;  // kBinaryVector or kLabelList
  // Label list: the number of ids. Binary vector: the slots in use (highest member + 1, or
  // more). 32 bits wide: a vector over every id 0 to 32767 needs 32768.
  std::int32_t len;
  // Capacity of `items`: a power of two from 4 to 32768, or 0 when there are no items.
  std::int32_t max;
  LabelId* items;  // `max` values; null when `max` is 0
};

// Items for `len` values: the smallest power of two of at least `len` and 4 (none for 0 or
// less), zero-filled. Sets `*max` to the capacity.
LabelId* MAKE_ALPH_ITEMS(std::int32_t len, std::int32_t* max);

// A new alphabet of `type` and `len` with zero items. A type other than 0 and 1 ("Bad type")
// and a length above MAX_LABEL are fatal ("MAKE_ALPH").
ALPHABET* MAKE_ALPH(std::int32_t len, std::int32_t type);

// A new alphabet of the same type, length and items. Null for null.
ALPHABET* copy_alph(const ALPHABET* alphabet);

// A label list of `ids` in order (type 1), or a binary vector of the highest id + 1 slots with
// a 1 at each id (type 0). An id of no label is fatal ("Bad label id", "LABELS_TO_ALPH").
ALPHABET* LABELS_TO_ALPH(const LabelId* ids, std::int32_t count, std::int32_t type);

// Grows `alphabet` to at least `len`, moving its items to a larger capacity when needed.
// Returns it. Null is fatal ("can't adjust null alph").
ALPHABET* adjust_alph_size(ALPHABET* alphabet, std::int32_t len);

// Convert in place (nothing for null or an alphabet already of the target form); return it.
ALPHABET* BINARY_TO_LABEL(ALPHABET* alphabet);
ALPHABET* LABEL_TO_BINARY(ALPHABET* alphabet);

// Adds symbol `id` to the alphabet, converting a label list to a binary vector first and
// growing it as needed. EPSILON is never added.
void sigma_add(ALPHABET* alphabet, LabelId id);

// sigma_add of an atomic label, or of each component of a tuple label.
void sigma_add_label(ALPHABET* alphabet, LabelId id);

// Gives the items back to their heap; the alphabet keeps no items, `len` and `max` 0.
// Items with a `max` of 0 are fatal ("Illegal ALPH max").
void FREE_ALPH_ITEMS(ALPHABET* alphabet);

// FREE_ALPH_ITEMS, then the record goes back to "Alphabets". Null is ignored.
void free_alph(ALPHABET* alphabet);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_ALPHABET_H_
