// Rebuilds the sigma of a network that was read: from its property "SAVED-SIGMA" when the file
// saved one, else from its labels; and turns alphabet-valued properties into alphabets.
#ifndef ZZ_LEMMATIZER_READER_SIGMA_RECOVERY_H_
#define ZZ_LEMMATIZER_READER_SIGMA_RECOVERY_H_

#include "lemmatizer_library/engine/alphabet.h"
#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/property.h"

namespace fst {

// Sets the network's sigma. No "SAVED-SIGMA": SIGMA of the labels. A sequence (type 5): that
// alphabet as a binary vector. The symbol LISP NIL: no sigma. Those two properties are then
// removed and given back. Any other value is fatal ("Unexpected type of SAVED-SIGMA").
void RECOVER_SIGMA(NETWORK* network);

// Returns a new alphabet of `type` (0 binary vector, 1 label list) of the symbols that the
// sequence object names. Fatal: an object that is not a sequence ("Unexpected type of
// alphabet property"), elements that name no symbols ("Illegal symbol type").
ALPHABET* PROP_VAL_TO_ALPH(const OBJECT* object, std::int32_t type);

// Returns the label id of the symbol an object of type 0 to 3 names; any other type is fatal
// ("Illegal object type").
LabelId OBJ_TO_SYMBOL_ID(const OBJECT* object);

// Returns the tuple label id of a symbol pair (an object of type 4 whose elements are objects)
// after writing that pairs are not legal in standard mode. Fatal: elements that are not objects
// ("Wrong type of array"), fewer than two or more than 32767 components ("Bad FSTPAIR length").
LabelId OBJ_TO_TUPLE_ID(const OBJECT* object);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_READER_SIGMA_RECOVERY_H_
