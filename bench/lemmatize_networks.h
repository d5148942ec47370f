// The generated networks of the lemmatizing benchmark, each written by the network writer
// into a file of the temporary folder, with the words to look up in it.
#ifndef ZZ_BENCH_LEMMATIZE_NETWORKS_H_
#define ZZ_BENCH_LEMMATIZE_NETWORKS_H_

#include <string>
#include <vector>

namespace bench {

struct GeneratedNetwork {
  std::string description;
  std::string path;
  std::vector<std::string> words;  // every form, and as many that are not forms
};

// The word list network: 200,000 surface forms (20,000 stems with ten endings each, some forms
// with two analyses) compiled by the network writer, standard or compacted (type 0).
GeneratedNetwork word_list_network(bool compacted);

// A network shaped like a morphological analyser: 10,000 stems in 24 paradigms of ten
// endings (100,000 forms); a start state of several hundred arcs (each paradigm's stems have
// their own first arcs), letters as identity labels, multi-character tags ("+Noun", "+Sg")
// on EPSILON chains between the stem and the ending, endings with an EPSILON upper side.
GeneratedNetwork analyser_network(bool compacted);

// One state of 100,000 arcs over 20,000 labels (the first 20,000 arcs distinct), all to one
// final state: a file whose load was quadratic in the arcs of that state. No words.
GeneratedNetwork long_state_network();

}  // namespace bench

#endif  // ZZ_BENCH_LEMMATIZE_NETWORKS_H_
