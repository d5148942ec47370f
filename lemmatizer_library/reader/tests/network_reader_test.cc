// Tests of network records: states and arcs, label alphabets, flags, properties, the sigma,
// and the records that fail and are replaced by the empty network.
#include "lemmatizer_library/reader/network_reader.h"

#include <gtest/gtest.h>

#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/reader/tests/reader_testing.h"
#include "tools/network_writer/byte_encoding.h"

namespace fst {
namespace {

namespace nw = network_writer;
using testing::alphabet_text;
using testing::fatal_line;
using testing::file_of;
using testing::LoadedFile;
using testing::network_of;
using testing::states_text;
using testing::warning_line;

// Atoms a, b, c have indexes 2, 3, 4, so labels 0, 1, 2 are a, b and c.
nw::Network abc_network() { return network_of({u"a", u"b", u"c"}, {{2}, {3}, {4}}); }

// Whether the one state is final or not, a network written with no arcs reads back as a single
// start state whose final mark follows states[0].
TEST(NetworkReaderTest, WithoutArcsTheNetworkIsItsStartStateFinalByFlagBit8) {
  for (bool final : {false, true}) {
    nw::Network network = abc_network();
    network.states[0].final = final;
    LoadedFile loaded(file_of({network}));
    ASSERT_FALSE(loaded.failed()) << loaded.errors();
    NETWORK* read = loaded.network();
    EXPECT_EQ(states_text(read), final ? "s0 start final:\n" : "s0 start:\n");
    EXPECT_EQ(read->state_count, 1);
    EXPECT_EQ(read->arc_count, 0);
    // The start state is the first state of the list.
    EXPECT_EQ(read->start.state, read->states.first);
  }
}

TEST(NetworkReaderTest, DestinationsOfAllThreeFormsAndTheReturnToEarlierStates) {
  nw::Network network = abc_network();
  network.states.resize(4);
  network.states[0].arcs = {{0, 1}, {2, 3}};  // a to a state with arcs, then c after its subtree
  network.states[1].arcs = {{1, 2}, {2, 0}};  // b to a new state without arcs; c back to 0
  network.states[2].final = true;
  network.states[3].final = true;
  LoadedFile loaded(file_of({network}));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  NETWORK* read = loaded.network();
  // States are numbered depth first: s1 and s2 under the a arc come before s3, the target of the c
  // arc. The c arc from s1 points back to s0.
  EXPECT_EQ(states_text(read),
            "s0 start: a -> s1, c -> s3\ns1: b -> s2, c -> s0\ns2 final:\ns3 final:\n");
  EXPECT_EQ(read->state_count, 4);
  EXPECT_EQ(read->arc_count, 4);
  EXPECT_EQ(alphabet_text(read->labels), "a b c");
  // With no SAVED-SIGMA property, the sigma here has the same atoms as the labels.
  EXPECT_EQ(alphabet_text(read->sigma), "a b c");
}

TEST(NetworkReaderTest, StoredFlagBitsMapToNetworkFlags) {
  INIT_GLOBALS();
  // Stored bit i sets network bit kNetworkBit[i]; stored bits 12 and above set nothing.
  const int kNetworkBit[] = {0, 1, 2, 3, 4, 6, 7, 12, 13, 15, 9, 14};
  // One stored bit is set at a time. For example, stored bit 5 sets network bit 6 and stored bit
  // 10 sets network bit 9, so the mapping is not the identity.
  for (int stored = 0; stored < 16; ++stored) {
    NETWORK* network = MAKE_NETWORK();
    set_net_flags(1 << stored, network);
    EXPECT_EQ(network->flags, stored < 12 ? 1u << kNetworkBit[stored] : 0u) << stored;
    // Each network made here is freed before the next one is made.
    free_network(network);
  }
}

TEST(NetworkReaderTest, PairLabelsOfEqualComponentsAreAtomsAndMinusOneIsOther) {
  // With arity 2, {2,2} prints as the atom a because its components are equal, -1 prints as ?, and
  // {-1,-1} stays a pair even though its components are equal.
  nw::Network network = network_of({u"a", u"b"}, {{2, 2}, {2, -1}, {2, 3}, {-1, -1}}, 2);
  LoadedFile loaded(file_of({network}));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(alphabet_text(loaded.network()->labels), "a <a:?> <a:b> <?:?>");
  EXPECT_EQ(loaded.network()->arity, 2);
}

TEST(NetworkReaderTest, EpsilonLeavesTheLabelsButStaysInCompactedArcLabels) {
  // Label 0 has component 0, which is EPSILON, and label 1 is a; state 0 reaches state 1 by both.
  nw::Network network = network_of({u"a"}, {{0}, {2}});
  network.states.resize(2);
  network.states[0].arcs = {{0, 1}, {1, 1}};
  network.states[1].final = true;
  // A copy with default compacted arcs, read as the second network of the same file.
  nw::Network compacted = network;
  compacted.compacted = nw::CompactedArcs{};
  LoadedFile loaded(file_of({network, compacted}));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  for (int i = 0; i < 2; ++i) {
    NETWORK* read = loaded.network(i);
    // Both networks leave EPSILON out of labels and sigma, yet neither is flagged epsilon-free,
    // because an EPSILON arc is present.
    EXPECT_EQ(alphabet_text(read->labels), "a");
    EXPECT_FALSE(read->flags & kNetEpsilonFree);
    EXPECT_EQ(alphabet_text(read->sigma), "a");
  }
  EXPECT_EQ(states_text(loaded.network(0)), "s0 start: 0 -> s1, a -> s1\ns1 final:\n");
  // Only the compacted network's arc_labels list EPSILON, printed as 0, next to a.
  EXPECT_EQ(alphabet_text(loaded.network(1)->arc_labels), "0 a");
}

TEST(NetworkReaderTest, AFailedRecordIsTheEmptyNetworkAndTheNextIsReadNormally) {
  struct Case {
    const char* what;
    nw::RecordOverrides overrides;
    std::string warning;
  };
  // Each override makes one written count disagree with the record: the byte count is one too
  // many, the arc count is three for one real arc, and the state count is five for two real
  // states.
  nw::RecordOverrides byte_count;
  byte_count.byte_count_delta = 1;
  nw::RecordOverrides arcs;
  arcs.arc_count = 3;
  nw::RecordOverrides states;
  states.state_count = 5;
  const Case cases[] = {
      {"byte count", byte_count, warning_line("byte count mismatch", "network_from_stream", 1)},
      {"arc count", arcs, warning_line("arc count mismatch", "GET_ARCS_AND_STATES", 2)},
      {"state count", states, warning_line("state count mismatch", "GET_ARCS_AND_STATES", 3)},
  };
  for (const Case& c : cases) {
    // The failing record is followed by a good one, to show that the next record still reads
    // correctly after the failure.
    nw::Network failing = abc_network();
    failing.states.resize(2);
    failing.states[0].arcs = {{0, 1}};
    failing.overrides = c.overrides;
    nw::Network next = abc_network();
    next.states.resize(2);
    next.states[0].arcs = {{2, 1}};
    LoadedFile loaded(file_of({failing, next}));
    // A bad count only warns, so the load as a whole does not fail.
    ASSERT_FALSE(loaded.failed()) << c.what << loaded.errors();
    EXPECT_EQ(loaded.errors(), c.warning) << c.what;
    NETWORK* empty = loaded.network(0);
    // The replacement is one start state with no arcs and an empty label alphabet.
    EXPECT_EQ(states_text(empty), "s0 start:\n") << c.what;
    EXPECT_EQ(empty->labels->len, 0) << c.what;
    EXPECT_EQ(states_text(loaded.network(1)), "s0 start: c -> s1\ns1:\n") << c.what;
  }
}

TEST(NetworkReaderTest, ARecordOfNoStatesLeavesItsPositionEmpty) {
  nw::Network nothing = abc_network();
  // A state count of zero warns and stores null at position 0. The number of networks stays 2, and
  // the next record is read.
  nothing.overrides.state_count = 0;
  LoadedFile loaded(file_of({nothing, abc_network()}));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(loaded.errors(),
            warning_line("fewer than 1 state expected!", "NETWORK_FROM_STREAM", 0));
  ASSERT_EQ(loaded.networks()->count, 2);
  EXPECT_EQ(loaded.network(0), nullptr);
  EXPECT_EQ(alphabet_text(loaded.network(1)->labels), "a b c");
}

TEST(NetworkReaderTest, PropertiesKeepEveryTypeOfValueInFileOrder) {
  nw::Network network = abc_network();
  network.properties = {
      {u"INT", nw::make_integer(-300)},
      {u"CHAR", nw::make_character(u'\x263A')},
      {u"TEXT", nw::make_string(u"hello")},
      {u"SYMBOL", nw::make_symbol(u"PKG", u"name")},
      {u"PACKAGED", nw::make_symbol_sequence(u"P", {u"x", u"y"})},
      {u"NESTED", nw::make_sequence(4, {nw::make_sequence(0, {nw::make_integer(7)})})},
      {u"OBJECTS", nw::make_sequence(-1, {nw::make_integer(1), nw::make_string(u"s")})},
      {u"BYTES", nw::make_byte_block({1, 2, 3})},
  };
  LoadedFile loaded(file_of({network}));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  const PROP* prop = loaded.network()->props;
  std::vector<std::string> names;
  // Walks the property list in order, narrowing each FatChar of a name to a char, which the ASCII
  // names here allow.
  for (const PROP* p = prop; p != nullptr; p = p->next) {
    std::string name;
    for (const FatChar* c = p->name; *c; ++c) name += static_cast<char>(*c);
    names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"INT", "CHAR", "TEXT", "SYMBOL", "PACKAGED", "NESTED",
                                             "OBJECTS", "BYTES"}));
  // The values are checked in the same order they were written.
  const PROP* p = prop;
  EXPECT_EQ(p->value->value.integer, -300);
  p = p->next;
  EXPECT_EQ(p->value->value.character, 0x263A);
  p = p->next;
  EXPECT_EQ(FAT_STR_LENGTH(p->value->value.string), 5);
  p = p->next;
  EXPECT_EQ(p->value->value.symbol->name[0], u'n');
  EXPECT_EQ(p->value->value.symbol->package[0], u'P');
  p = p->next;
  // The symbol sequence with a package reads as kPackageSymbolElements, and names[1] holds y.
  ASSERT_EQ(p->value->value.sequence->element_type, kPackageSymbolElements);
  EXPECT_EQ(p->value->value.sequence->length, 2);
  EXPECT_EQ(p->value->value.sequence->items.package_symbols->names[1][0], u'y');
  p = p->next;
  // The outer sequence written with type 4 reads as kPairObject, and its inner sequence of type 0
  // holds plain integers.
  EXPECT_EQ(p->value->value.sequence->element_type, kPairObject);
  EXPECT_EQ(p->value->value.sequence->items.sequences[0]->items.integers[0], 7);
  p = p->next;
  // Type -1 keeps mixed elements as objects; the second of them is the string.
  EXPECT_EQ(p->value->value.sequence->items.objects[1]->type, kStringObject);
  p = p->next;
  ASSERT_EQ(p->value->value.byte_block->length, 3);
  EXPECT_EQ(p->value->value.byte_block->bytes[2], 3);
}

TEST(NetworkReaderTest, SavedSigmaGivesTheSigmaAndLeavesTheProperties) {
  struct Case {
    const char* what;
    nw::Object saved;
    std::string sigma;
    std::string errors;
  };
  // The reader turns each SAVED-SIGMA value into the sigma. Strings give their atoms, and a LISP
  // NIL gives no sigma at all. The symbol OTHER of INTERLISP gives ?. A pair gives <x:y> and a
  // message, but the load still succeeds.
  const Case cases[] = {
      {"strings", nw::make_string_sequence({u"x", u"y"}), "x y", ""},
      {"LISP NIL", nw::make_lisp_nil(), "none", ""},
      {"OTHER of INTERLISP", nw::make_sequence(3, {nw::make_symbol(u"INTERLISP", u"OTHER")}), "?",
       ""},
      {"a pair",
       nw::make_sequence(
           -1, {nw::make_sequence(-1, {nw::make_string(u"x"), nw::make_string(u"y")}, 4)}),
       "<x:y>", "\nFSTPAIR in SIGMA is not legal in standard mode.\n"},
  };
  for (const Case& c : cases) {
    nw::Network network = abc_network();
    network.properties = {{u"SAVED-SIGMA", c.saved}, {u"OTHER", nw::make_integer(1)}};
    LoadedFile loaded(file_of({network}));
    ASSERT_FALSE(loaded.failed()) << c.what << loaded.errors();
    EXPECT_EQ(loaded.errors(), c.errors) << c.what;
    const ALPHABET* sigma = loaded.network()->sigma;
    EXPECT_EQ(sigma ? alphabet_text(sigma) : "none", c.sigma) << c.what;
    // SAVED-SIGMA is taken out of the properties once it is used, while OTHER stays, so the list
    // is not empty.
    EXPECT_EQ(get_prop(loaded.network(), keyword(kSavedSigma)), nullptr) << c.what;
    EXPECT_NE(loaded.network()->props, nullptr) << c.what;
  }
}

}  // namespace
}  // namespace fst
