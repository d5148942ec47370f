// Writes the seed files of the network reader's fuzz target into the folder named on the
// command line: the varied file of the tests, compacted networks of every block type, both
// table layouts, and a compiled word list.
#include <cstdio>
#include <string>

#include "lemmatizer_library/reader/tests/reader_testing.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/word_network.h"

namespace nw = network_writer;

namespace {

nw::Network small_network() {
  nw::Network network = fst::testing::network_of({u"a", u"b"}, {{2}, {3}, {0}});
  network.states.resize(3);
  network.states[0].arcs = {{0, 1}, {2, 2}};
  network.states[1].arcs = {{1, 0}, {1, 2}};
  network.states[2].final = true;
  return network;
}

void save(const std::string& folder, const std::string& name, const nw::Bytes& bytes) {
  nw::save_file(folder + "/" + name, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: network_reader_seeds FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  save(folder, "varied.fst", fst::testing::varied_file());
  for (int type : {0, 1, 2, 3, 4, int{nw::kBlockTypeWordCoded}}) {
    for (bool names_matter : {false, true}) {
      nw::Network network = small_network();
      network.compacted = nw::CompactedArcs{static_cast<uint8_t>(type), {}};
      if (names_matter) network.flags |= nw::stored_flag::kNamesMatter;
      save(folder, "compacted_" + std::to_string(type) + (names_matter ? "_named" : "") + ".fst",
           fst::testing::file_of({network}));
    }
  }
  nw::Network seven = small_network();
  seven.table =
      nw::TransitionTable{0, {{1, "a", ""}, {2, "b", "c"}}, {1}, {2}, {3}, {4}, {5}, {6}, {7}};
  save(folder, "table_seven.fst", fst::testing::file_of({seven}));
  save(folder, "words.fst",
       fst::testing::file_of({nw::compile_word_network(
           {{"etxeak", "IZE/etxe"}, {"etxeak", "ADJ/etxeak"}, {"da", "ADI/izan"}})}));
  return 0;
}
