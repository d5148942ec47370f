// Reads the label alphabet of a network record:
//   1. atoms: a sequence naming the network's atomic symbols; atom index 0 is EPSILON, 1 is
//      OTHER, and the sequence's elements are the atoms 2, 3, ...;
//   2. the label count, a number >= 0;
//   3. the arity, a number from 1 to 32767;
//   4. the labels: with arity 1 one atom index each, else `arity` atom indexes each (-1 for
//      OTHER); a tuple whose components all name one atom is that atom.
// A label's position in this list is the label index by which arcs name it.
#ifndef ZZ_LEMMATIZER_READER_ALPHABET_READER_H_
#define ZZ_LEMMATIZER_READER_ALPHABET_READER_H_

#include "lemmatizer_library/engine/alphabet.h"
#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/reader/network_stream.h"

namespace fst {

// Reads the atoms and returns the atom table: a label list whose entry i is the label id of
// atom index i. A sequence of an element type that names no symbol ("Illegal symbol type")
// and an object atom of type 4 to 6 ("Unimplemented object type") are fatal.
ALPHABET* get_atoms(NetworkStream& stream);

// Reads the whole label alphabet into the network's `labels` and `arity`, and sets the
// epsilon_free flag when no label is EPSILON. Fatal in "GET_ALPHABET": "Negative label count",
// "Bad arity" (below 1 or above 32767), "Illegal negative label" (a component below -1),
// "Atom index out of range" (an index at or beyond the atom table).
void GET_ALPHABET(NetworkStream& stream, NETWORK* network);

// Removes the one EPSILON of a label list, keeping the order of the others. No EPSILON
// ("No epsilons?") and more than one ("Two epsilons?") are fatal.
void REMOVE_EPSILON(ALPHABET* labels);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_READER_ALPHABET_READER_H_
