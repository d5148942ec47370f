// Round trips: what the network writer writes reads back into the same networks.
#include <gtest/gtest.h>

#include <cstring>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/reader/header_reader.h"
#include "lemmatizer_library/reader/tests/reader_testing.h"
#include "tools/network_writer/compacted_block.h"
#include "tools/network_writer/standard_arcs.h"
#include "tools/network_writer/word_network.h"

namespace fst {
namespace {

namespace nw = network_writer;
using testing::alphabet_text;
using testing::expected_states_text;
using testing::file_of;
using testing::label_name;
using testing::LoadedFile;
using testing::network_of;
using testing::states_text;

// A five-state transducer over five pair labels. Each arc is a (label index, target state) pair.
// State 1 leads back to state 0 and state 3 loops on itself, so reading must cope with cycles.
// States 3 and 4 are final. Its eight arcs are the count the compacted-block test expects.
nw::Network looping_transducer() {
  nw::Network network =
      network_of({u"a", u"b", u"c"}, {{2, 3}, {3, 3}, {0, 4}, {4, -1}, {2, 0}}, 2);
  network.states.resize(5);
  network.states[0].arcs = {{0, 3}, {1, 1}};
  network.states[1].arcs = {{2, 2}, {3, 0}, {4, 4}};
  network.states[2].arcs = {{0, 1}};
  network.states[3].final = true;
  network.states[3].arcs = {{1, 3}, {2, 2}};
  network.states[4].final = true;
  return network;
}

// Each network is written to a file and read back; the state dump and the arc count must match
// what the writer holds.
TEST(RoundTripTest, StandardNetworksReadBackStateForState) {
  nw::Network start_final = looping_transducer();
  start_final.states[0].final = true;
  // Three hundred labels, so the arcs below use an index above 255 (299) beside a small one (17).
  nw::Network many_labels = network_of({u"x"}, std::vector<std::vector<int32_t>>(300, {2}));
  many_labels.states.resize(2);
  many_labels.states[0].arcs = {{299, 1}, {17, 1}};  // label indexes of several header bytes
  for (const nw::Network& network : {looping_transducer(), start_final, many_labels}) {
    LoadedFile loaded(file_of({network}));
    ASSERT_FALSE(loaded.failed()) << loaded.errors();
    EXPECT_EQ(states_text(loaded.network()), expected_states_text(network));
    EXPECT_EQ(loaded.network()->arc_count, nw::arc_count(network));
  }
}

// Four word entries, two sharing the surface form "etxeak". They are compiled once, then
// round-tripped both as plain state cells and as a compacted block.
TEST(RoundTripTest, WordListsReadBackAsTheirTransducers) {
  nw::Network words = nw::compile_word_network(
      {{"etxeak", "IZE/etxe"}, {"etxeak", "ADJ/etxeko"}, {"da", "ADI/izan"}, {"dira", "ADI/izan"}});
  for (bool compacted : {false, true}) {
    nw::Network network = words;
    // An empty CompactedArcs is enough to make the writer store this copy's arcs as a block.
    if (compacted) network.compacted = nw::CompactedArcs{};
    LoadedFile loaded(file_of({network}));
    ASSERT_FALSE(loaded.failed()) << loaded.errors();
    NETWORK* read = loaded.network();
    EXPECT_EQ(read->arity, 2);
    // Only the uncompacted copy has state cells to compare; both copies must keep the arity and
    // the alphabet.
    if (!compacted) {
      EXPECT_EQ(states_text(read), expected_states_text(words));
    }
    std::string labels;
    for (std::size_t i = 0; i < words.alphabet.labels.size(); ++i) {
      std::string name = label_name(words.alphabet, static_cast<int32_t>(i));
      // Labels named "0" are left out of the expected text, so the read alphabet must list every
      // other label in the writer's order.
      if (name != "0") labels += (labels.empty() ? "" : " ") + name;
    }
    EXPECT_EQ(alphabet_text(read->labels), labels);
  }
}

// Every block type, the two named ones included, with and without the names-matter flag, must come
// back as the very bytes the encoder makes. The start state must sit at the encoder's offset, and
// the counts, flag and labels must be those of the looping transducer.
TEST(RoundTripTest, CompactedBlocksOfEveryTypeAreKeptByteForByte) {
  for (int type : {0, 1, 2, 3, 4, int{nw::kBlockTypeWordCoded}, int{nw::kBlockTypeUnsupported}}) {
    for (bool names_matter : {false, true}) {
      nw::Network network = looping_transducer();
      network.compacted = nw::CompactedArcs{static_cast<uint8_t>(type), {5, 6, 7}};
      if (names_matter) network.flags |= nw::stored_flag::kNamesMatter;
      // The block is encoded here a second time, as the reference the read block is compared with.
      nw::ArcBlock block = nw::encode_arc_block(network, *network.compacted);
      LoadedFile loaded(file_of({network}));
      ASSERT_FALSE(loaded.failed()) << type << loaded.errors();
      NETWORK* read = loaded.network();
      ASSERT_EQ(read->arc_storage, kArcBlock);
      ASSERT_EQ(read->block_length, static_cast<int32_t>(block.bytes.size()));
      EXPECT_EQ(std::memcmp(read->states.block, block.bytes.data(), block.bytes.size()), 0) << type;
      EXPECT_EQ(read->start.position - read->states.block, block.start_offset) << type;
      EXPECT_EQ(read->state_count, 5);
      EXPECT_EQ(read->arc_count, 8);
      EXPECT_EQ(bool(read->flags & kNetNamesMatter), names_matter);
      EXPECT_EQ(alphabet_text(read->arc_labels), "<a:b> b <0:c> <c:?> <a:0>") << type;
      EXPECT_EQ(alphabet_text(read->labels), alphabet_text(read->arc_labels)) << type;
    }
  }
}

// Two networks under one header: the file type, the date and both texts must read back unchanged.
TEST(RoundTripTest, TheHeaderKeepsItsTextsAndDate) {
  nw::NetworkFile file;
  file.header.file_type = 101;
  file.header.date = nw::header_date(1700000000);
  file.header.date_text = nw::gmt_date_text(1700000000);
  file.header.copyright = "Copyright (c) the authors";
  file.networks = {looping_transducer(), looping_transducer()};
  LoadedFile loaded(nw::write_network_file(file));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(loaded.networks()->count, 2);
  const HEADER& header = network_file_header();
  EXPECT_EQ(header.date, 1700000000);
  EXPECT_EQ(header.file_type, 101);
  EXPECT_EQ(std::string(header.date_text.text()), file.header.date_text);
  EXPECT_EQ(std::string(header.copyright_text.text()), file.header.copyright);
}

int g_bytes_taken = 0;
int counting_get_byte(std::FILE* file) {
  ++g_bytes_taken;
  return std::fgetc(file);
}

// Counts the calls of the swapped-in get_byte. Every byte of the file except header_length − 20 of
// them must pass through it; the rest are taken in a raw run.
TEST(RoundTripTest, EveryByteOutsideRawRunsComesThroughTheByteInput) {
  nw::NetworkFile file;
  file.header.date_text = "a date";
  file.networks = {looping_transducer()};
  nw::Bytes bytes = nw::write_network_file(file);
  g_bytes_taken = 0;
  // Set before LoadedFile is made, since the count has to cover the whole read.
  io_operations().get_byte = counting_get_byte;
  LoadedFile loaded(bytes);  // puts the standard operations back when done
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(g_bytes_taken, static_cast<int>(bytes.size()) -
                               static_cast<int>(network_file_header().header_length - 20));
}

}  // namespace
}  // namespace fst
