// Writes the network files among the seeds of the network targets that the network_writer
// command cannot make from a word list, into the folder named on the command line:
//   overlapping.fst        a compacted block whose states share their arcs (the state at each
//                          arc is the rest of the arcs), too large as an arc table, so that the
//                          lookup walks its bytes
//   other_*.fst            networks with OTHER on single and pair labels, standard and
//                          compacted
#include <cstdio>
#include <string>

#include "lemmatizer_library/reader/network_format.h"
#include "lemmatizer_library/reader/tests/reader_testing.h"
#include "tools/network_writer/byte_encoding.h"
#include "tools/network_writer/network_file_writer.h"

namespace nw = network_writer;

namespace {

constexpr int kOther = 1;       // atom index of OTHER
constexpr int kPairOther = -1;  // OTHER as a component of a pair label
constexpr int kOverlapArcs = 24;

// A type 1 block of kOverlapArcs arcs on "a", all final, each leading to the next one's
// position: the state at arc k has the arcs k to the last.
nw::Bytes overlapping_file() {
  nw::Bytes block = {1};
  for (int k = 0; k < kOverlapArcs; ++k) {
    nw::put_block_label_field(block, 0, true, k + 1 == kOverlapArcs);
    block.push_back(static_cast<uint8_t>(1 + 2 * (k + 1)));
  }
  nw::Bytes arcs;
  nw::put_number(arcs, 1);  // the start state, right after the type byte
  nw::put_number(arcs, static_cast<int64_t>(block.size()));
  arcs.insert(arcs.end(), block.begin(), block.end());
  const nw::Network labels = fst::testing::network_of({u"a"}, {{2}});
  return fst::testing::file_of_records({fst::testing::raw_record(
      kOverlapArcs + 1, kOverlapArcs, network_format::stored_flag::kCompacted, labels, arcs)});
}

// a or OTHER, then b or OTHER, with OTHER written on single labels or as the lower side of a
// pair whose upper side is "x".
nw::Network other_network(bool pairs) {
  nw::Network network =
      pairs ? fst::testing::network_of({u"a", u"b", u"x"}, {{2, 2}, {4, kPairOther}, {3, 3}}, 2)
            : fst::testing::network_of({u"a", u"b"}, {{2}, {kOther}, {3}});
  network.states.resize(3);
  network.states[0].arcs = {{0, 1}, {1, 1}};
  network.states[1].arcs = {{2, 2}, {1, 2}};
  network.states[2].final = true;
  return network;
}

void save(const std::string& folder, const std::string& name, const nw::Bytes& bytes) {
  nw::save_file(folder + "/" + name, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: network_seeds FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  save(folder, "overlapping.fst", overlapping_file());
  for (bool pairs : {false, true}) {
    const std::string name = pairs ? "other_pairs" : "other";
    save(folder, name + ".fst", fst::testing::file_of({other_network(pairs)}));
    for (uint8_t type : {0, 2}) {
      nw::Network compacted = other_network(pairs);
      compacted.compacted = nw::CompactedArcs{type, {}};
      save(folder, name + "_compacted_" + std::to_string(type) + ".fst",
           fst::testing::file_of({compacted}));
    }
  }
  return 0;
}
