// Small networks built in memory for the lookup's tests, standard or compacted from one
// description (the compacted blocks laid out by the network writer), and a lookup that
// collects the texts of the results.
#ifndef ZZ_LEMMATIZER_LOOKUP_TESTS_TEST_NETWORKS_H_
#define ZZ_LEMMATIZER_LOOKUP_TESTS_TEST_NETWORKS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/lookup/lookup_record.h"

namespace fst::testing {

// The symbol of that name; "" is EPSILON and "?" is OTHER.
LabelId symbol(const std::string& name);

// The label upper:lower; the atomic label of the symbol when both sides are equal.
LabelId label(const std::string& upper, const std::string& lower);

// States and arcs of a network; state 0 is the start.
struct NetSpec {
  struct Arc {
    int from;
    LabelId label;
    int to;
  };
  std::vector<bool> final = {false};
  std::vector<Arc> arcs;  // each state's arcs in this order

  int add_state(bool is_final = false);
  void add_arc(int from, LabelId label, int to);
  // A fresh chain of states from the start spelling `labels`, its end final.
  void add_path(const std::vector<LabelId>& labels);
};

// How a compacted block is laid out.
struct BlockLayout {
  int type = 1;               // 0 variable-length destinations, 1 to 4 bytes
  bool names_matter = false;  // each state begins with its number
  int padding = 0;            // filler bytes after the type byte, to move every offset
};

// Builds the network that `described` describes (the caller owns them). In a block the start
// state comes first, right after the type byte and the padding, and a state without arcs is
// one label field whose index is the number of `arc_labels`. make_compacted raises
// network_writer::WriteError when the block's offsets do not fit the layout's destinations.
NETWORK* make_standard(const NetSpec& described);
NETWORK* make_compacted(const NetSpec& described, const BlockLayout& layout);
// A compacted network whose block is `bytes` as they stand, its labels `arc_labels`, its start
// state `start_offset` bytes into the block.
NETWORK* make_compacted_from_bytes(const std::vector<std::uint8_t>& bytes,
                                   const std::vector<LabelId>& arc_labels,
                                   std::int32_t start_offset = 1, std::uint16_t extra_flags = 0);

// The bytes of the network `described` describes, laid out as `layout` says by the network
// writer (tools/network_writer/compacted_block.h), and the labels its indexes name. Raises
// network_writer::WriteError as make_compacted does.
std::vector<std::uint8_t> encode_block(const NetSpec& described, const BlockLayout& layout,
                                       std::vector<LabelId>* arc_labels);

// A lookup record of the one network.
LOOKUP_RECORD* make_record(NETWORK* network);

// Parses `word` over the record's lower trie, walks its first network and answers the upper
// texts of the results in delivery order.
std::vector<std::string> lookup(const LOOKUP_RECORD* record, const char* word);

}  // namespace fst::testing

#endif  // ZZ_LEMMATIZER_LOOKUP_TESTS_TEST_NETWORKS_H_
