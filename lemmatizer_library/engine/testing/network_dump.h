// Test support: a text dump of a network in memory, so that tests of the file reader and of
// anything that builds networks compare one readable text instead of many fields.
#ifndef ZZ_LEMMATIZER_ENGINE_TESTING_NETWORK_DUMP_H_
#define ZZ_LEMMATIZER_ENGINE_TESTING_NETWORK_DUMP_H_

#include <string>

#include "lemmatizer_library/engine/alphabet.h"
#include "lemmatizer_library/engine/label.h"
#include "lemmatizer_library/engine/network.h"

namespace fst::testing {

// The printed form of a label (PRINT_LABEL), as a string.
std::string label_text(LabelId id);

// The labels of an alphabet in their printed forms, separated by spaces: the ids of a label
// list in order, the members of a binary vector in ascending order.
std::string alphabet_text(const ALPHABET* alphabet);

// The network as lines:
//   flags: <names of the set flag bits, lowest first>
//   arity 1, states 3, arcs 2
//   labels: a b <a:b>            (or "labels: none")
//   sigma: a b                   (or "sigma: none")
//   s0 start: a -> s1, b -> s2   (standard networks: states numbered in list order;
//   s1: ...                       "final" after the number of a final state)
//   block: 12 bytes, start at 1  (compacted networks)
//   table: 5 states, 7 transitions (tabular networks)
std::string dump_network(const NETWORK* network);

}  // namespace fst::testing

#endif  // ZZ_LEMMATIZER_ENGINE_TESTING_NETWORK_DUMP_H_
