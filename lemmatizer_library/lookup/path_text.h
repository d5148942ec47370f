// The text of a path: the names of the upper sides of its labels, as 8-bit bytes.
#ifndef ZZ_LEMMATIZER_LOOKUP_PATH_TEXT_H_
#define ZZ_LEMMATIZER_LOOKUP_PATH_TEXT_H_

#include <cstdint>

#include "lemmatizer_library/engine/label.h"

namespace fst {

// Writes into `buffer` the upper-side text of the `count` labels at `ids` (EPSILON adds
// nothing; each other symbol adds the low byte of every character of its name), ended by a
// NUL, and returns its length. A text that would need `bound` bytes or more is ended before
// the first symbol that did not fit, and the answer is `bound`; the buffer then holds at most
// bound - 1 bytes and the NUL. Requires `bound` >= 1 and the side tables to cover the ids.
std::int32_t PATH_UPPER_TEXT(const LabelId* ids, std::int32_t count, char* buffer,
                             std::int32_t bound);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_PATH_TEXT_H_
