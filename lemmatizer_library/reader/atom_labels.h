// Labels of integer and character atoms, which are named by one-character strings.
#ifndef ZZ_LEMMATIZER_READER_ATOM_LABELS_H_
#define ZZ_LEMMATIZER_READER_ATOM_LABELS_H_

#include <cstdint>

#include "lemmatizer_library/engine/label.h"

namespace fst {

// The integer label named by the low 16 bits of `value` (made when absent).
LabelId intern_integer_atom(std::int32_t value);

// The character label named by `character` (made when absent).
LabelId intern_character_atom(FatChar character);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_READER_ATOM_LABELS_H_
