// Byte-level checks of headers, records, standard arcs, objects and properties.
#include "tools/network_writer/network_file_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/network_writer/object_writer.h"
#include "tools/network_writer/standard_arcs.h"
#include "tools/network_writer/tests/fixtures.h"

namespace network_writer {
namespace {

using ::testing::ElementsAreArray;

// Joins the given byte vectors end to end in the order listed, so an expected record can be built
// from named parts such as kThreeAtoms.
Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The atoms sequence of three_state_network(): 3 symbols of "KEYWORD", element type -3.
const Bytes kThreeAtoms = {0x03, 0x43, 0x07, 0x00, 'K',  0x00, 'E',  0x00, 'Y',
                           0x00, 'W',  0x00, 'O',  0x00, 'R',  0x00, 'D',  0x01,
                           0x00, 'a',  0x01, 0x00, 'b',  0x01, 0x00, 'c'};

TEST(Header, WithoutCopyright) {
  Header header;
  EXPECT_THAT(header_bytes(header, 20, 0), ElementsAreArray(Bytes{0, 0, 0,  20, 8, 1, 0, 0, 0, 0,
                                                                  0, 0, 20, 0,  0, 0, 0, 0, 0, 0}));
}

TEST(Header, TextsArePaddedAndTheCopyrightLocated) {
  Header header;
  header.file_type = 101;
  header.version = 3;
  header.date = 0xA996E480;  // 1 March 1990 00:00:00 universal time
  header.date_text = "Jan";
  header.copyright = "(c) X";
  const Bytes expected = {0x00, 0x00, 0x01, 0x00,  // file length 256
                          101,  3,    24,          // type, version, copyright location
                          0xA9, 0x96, 0xE4, 0x80,  // date
                          0x00, 30,                // header length
                          0x00, 0x00, 0x02,        // two networks
                          0,    0,    0,    0,     // reserved
                          'J',  'a',  'n',  0,    '(', 'c', ')', ' ', 'X', 0};
  EXPECT_THAT(header_bytes(header, 256, 2), ElementsAreArray(expected));
}

TEST(Header, CopyrightAfterAnEmptyDateTextStillStartsAfterOffset20) {
  Header header;
  header.copyright = "C";
  const Bytes bytes = header_bytes(header, 24, 1);
  ASSERT_EQ(bytes.size(), 24u);
  EXPECT_EQ(bytes[6], 22);   // copyright location
  EXPECT_EQ(bytes[12], 24);  // header length
  EXPECT_THAT(Bytes(bytes.begin() + 20, bytes.end()), ElementsAreArray(Bytes{0, 0, 'C', 0}));
}

// 2208988800 is the number of seconds from 1900 to 1970, so Unix time 0 maps to it. 2085978496 +
// 2208988800 = 4294967296 = 2^32, which wraps the 32-bit field to 0.
TEST(Header, DatesCountFrom1900) {
  EXPECT_EQ(header_date(0), 2208988800u);
  EXPECT_EQ(header_date(636249600), 0xA996E480u);
  EXPECT_EQ(header_date(2085978496), 0u);  // 7 February 2036 06:28:16 wraps to 0
  EXPECT_EQ(gmt_date_text(0), "January 01, 1970 00:00:00 GMT");
}

TEST(StandardArcs, ThreeDestinationForms) {
  const Network network = three_state_network();
  Bytes arcs;
  write_standard_arcs(arcs, network);
  // a: not last, to new state 1 whose first arc header follows at once;
  // b: last, final, to new state 2 without arcs (its number 2);
  // c: last of the start state, to state 0 already numbered.
  EXPECT_THAT(arcs, ElementsAreArray(Bytes{0x40, 0x71, 0x02, 0x62, 0x00}));
  // Each state is numbered when an arc first reaches it, so the depth-first order matches the
  // numbering of the reader.
  EXPECT_THAT(depth_first_order(network), ElementsAreArray({0, 1, 2}));
}

// The arcs are written in state 0's arc order. State 2 is reached first, then its own child 1, and
// state 3 is reached only when the walk comes back to state 0.
TEST(StandardArcs, NumbersStatesInDepthFirstOrder) {
  // 0 --> 2 --> 1, 0 --> 3: the reader numbers 2 before 1 and 3.
  Network network;
  network.alphabet.labels = {{2}};
  network.states.resize(4);
  network.states[0].arcs = {{0, 2}, {0, 3}};
  network.states[2].arcs = {{0, 1}};
  EXPECT_THAT(depth_first_order(network), ElementsAreArray({0, 2, 1, 3}));
  Bytes arcs;
  write_standard_arcs(arcs, network);
  EXPECT_THAT(arcs, ElementsAreArray(Bytes{0x40, 0x60, 0x02, 0x60, 0x03}));
}

TEST(StandardArcs, RefusesUnreachableStatesAndMissingDestinations) {
  Network unreachable;
  unreachable.states.resize(2);
  // A default Network already has a state 0, since the tests index states[0] without resizing.
  // Resizing to 2 adds a state 1 that no arc reaches.
  EXPECT_THROW(depth_first_order(unreachable), WriteError);
  Network dangling;
  // Destination 7 names a state that does not exist in the one-state network.
  dangling.states[0].arcs = {{0, 7}};
  EXPECT_THROW(depth_first_order(dangling), WriteError);
}

TEST(Record, StandardNetworkByteForByte) {
  const Bytes expected = concat({{0x03, 0x03, 0x10, 0x00},  // states, arcs, flags, no properties
                                 kThreeAtoms,
                                 {0x03, 0x01, 0x02, 0x03, 0x04},  // labels a, b, c
                                 {0x40, 0x71, 0x02, 0x62, 0x00},  // arcs
                                 {41}});                          // byte count
  // The bytes before the count total 4 + 26 + 5 + 5 = 40. The count includes its own byte, giving
  // 41.
  EXPECT_THAT(network_record(three_state_network()), ElementsAreArray(expected));
}

TEST(Record, ArcCountZeroWithFinalStartIsFlagBit8) {
  Network network;
  network.states[0].final = true;
  // 1 state, 0 arcs, flags 256, no properties, no atoms, no labels, arity 1, byte count 10.
  EXPECT_THAT(network_record(network),
              ElementsAreArray(Bytes{0x01, 0x00, 0x82, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x0A}));
}

TEST(Record, ByteCountCountsItsOwnBytes) {
  // A record of 62 bytes before its count ends with 63 (one byte); one of 63 bytes needs a
  // two-byte count, 65.
  for (const auto& [padding, count] : {std::pair{0, Bytes{63}}, std::pair{1, Bytes{0x80, 65}}}) {
    Network network;
    // 49 bytes of padding leave 62 bytes before the count. One more byte of padding brings the
    // total to 63, which needs a two-byte count.
    network.properties.push_back({u"P", make_byte_block(Bytes(49 + padding, 0xEE))});
    const Bytes record = network_record(network);
    // 62 + 1 = 63 for the one-byte count, and 63 + 2 = 65 for the two-byte count.
    ASSERT_EQ(record.size(), padding ? 65u : 63u);
    EXPECT_THAT(Bytes(record.end() - count.size(), record.end()), ElementsAreArray(count));
  }
}

TEST(Record, OverridesMakeDamagedRecords) {
  Network network = three_state_network();
  // A state count of 0 cuts the record down to that single byte, with no alphabet and no arcs.
  network.overrides.state_count = 0;
  EXPECT_THAT(network_record(network), ElementsAreArray(Bytes{0x00}));

  network = three_state_network();
  network.overrides.state_count = 4;
  network.overrides.arc_count = 2;
  network.overrides.byte_count_delta = -1;
  // The overrides replace the true counts of 3 states and 3 arcs, and the delta lowers the byte
  // count from 41 (see StandardNetworkByteForByte) to 40.
  const Bytes record = network_record(network);
  EXPECT_EQ(record[0], 4);
  EXPECT_EQ(record[1], 2);
  EXPECT_EQ(record.back(), 40);
}

// Each case is written into a fresh buffer, so one case's bytes cannot spill into the next.
TEST(Objects, EveryTypeByteForByte) {
  const struct {
    Object object;
    Bytes bytes;
  } cases[] = {
      {make_integer(-5), {0x00, 0x45}},
      {make_character(u'\u00E9'), {0x01, 0x00, 0xE9}},
      {make_string(u"ab"), {0x02, 0x02, 0x00, 'a', 0x00, 'b'}},
      {make_symbol(u"P", u"n"), {0x03, 0x01, 0x00, 'P', 0x01, 0x00, 'n'}},
      {make_sequence(-1, {make_integer(5)}, 4), {0x04, 0x01, 0x41, 0x00, 0x05}},
      {make_sequence(0, {make_integer(1), make_integer(64)}), {0x05, 0x02, 0x00, 0x01, 0x80, 0x40}},
      {make_sequence(1, {make_character(u'x')}), {0x05, 0x01, 0x01, 0x00, 'x'}},
      {make_sequence(3, {make_symbol(u"P", u"n")}),
       {0x05, 0x01, 0x03, 0x01, 0x00, 'P', 0x01, 0x00, 'n'}},
      {make_sequence(5, {make_sequence(2, {})}), {0x05, 0x01, 0x05, 0x00, 0x02}},
      {make_sequence(6, {make_byte_block({7})}), {0x05, 0x01, 0x06, 0x01, 0x07}},
      {make_symbol_sequence(u"P", {u"n", u"m"}),
       {0x05, 0x02, 0x43, 0x01, 0x00, 'P', 0x01, 0x00, 'n', 0x01, 0x00, 'm'}},
      {make_symbol_sequence(u"P", {}), {0x05, 0x00, 0x43}},
      {make_byte_block({0xAA, 0xBB}), {0x06, 0x02, 0xAA, 0xBB}},
      {make_raw_object(9, {0x01}), {0x09, 0x01}},
      {make_sequence(7, {make_integer(1)}), {0x05, 0x01, 0x07}},
  };
  for (const auto& c : cases) {
    Bytes out;
    write_object(out, c.object);
    EXPECT_THAT(out, ElementsAreArray(c.bytes));
  }
}

TEST(Objects, ElementsMustMatchTheElementType) {
  Bytes out;
  // A sequence of element type 2 holding an integer is refused rather than written.
  EXPECT_THROW(write_object(out, make_sequence(2, {make_integer(1)})), WriteError);
  Object mixed = make_symbol_sequence(u"P", {u"n"});
  // A symbol whose package differs from the package of the sequence's other symbols makes the
  // sequence mixed.
  mixed.items.push_back(make_symbol(u"Q", u"m"));
  EXPECT_THROW(write_object(out, mixed), WriteError);
}

TEST(Properties, SavedSigmaAndBlockingSymbols) {
  const std::vector<Property> properties = {
      {u"SAVED-SIGMA", make_string_sequence({u"a", u"b"})},
      {u"BLOCKING-SYMBOLS", make_string_sequence({u"#"})},
      {u"SAVED-SIGMA", make_lisp_nil()},
  };
  Bytes out;
  // Duplicate names are not merged: the second SAVED-SIGMA is written after the others, in list
  // order, and the leading count is 3.
  write_properties(out, properties);
  const auto string_bytes = [](std::u16string_view text) {
    Bytes out;
    put_string(out, text);
    return out;
  };
  const Bytes saved_sigma = string_bytes(u"SAVED-SIGMA");
  const Bytes blocking = string_bytes(u"BLOCKING-SYMBOLS");
  // The 11 characters take two bytes each, plus one length byte, giving 23.
  ASSERT_EQ(saved_sigma.size(), 23u);
  const Bytes expected = concat({{0x03},
                                 saved_sigma,
                                 {0x05, 0x02, 0x02, 0x01, 0x00, 'a', 0x01, 0x00, 'b'},
                                 blocking,
                                 {0x05, 0x01, 0x02, 0x01, 0x00, '#'},
                                 saved_sigma,
                                 {0x03, 0x04, 0x00, 'L', 0x00, 'I', 0x00, 'S', 0x00, 'P', 0x03,
                                  0x00, 'N', 0x00, 'I', 0x00, 'L'}});
  EXPECT_THAT(out, ElementsAreArray(expected));
}

TEST(Alphabet, PairLabelsWithEqualSidesAndOther) {
  Alphabet alphabet;
  alphabet.atoms = make_symbol_sequence(u"KEYWORD", {u"a"});
  alphabet.arity = 2;
  alphabet.labels = {{2, 2}, {2, -1}, {0, 2}};
  Bytes out;
  // With arity 2, every label must give both sides.
  write_alphabet(out, alphabet);
  const Bytes expected = concat({{0x01, 0x43, 0x07, 0x00, 'K', 0x00, 'E', 0x00, 'Y',  0x00,
                                  'W',  0x00, 'O',  0x00, 'R', 0x00, 'D', 0x01, 0x00, 'a'},
                                 {0x03, 0x02, 0x02, 0x02, 0x02, 0x41, 0x00, 0x02}});
  EXPECT_THAT(out, ElementsAreArray(expected));
  // A one-sided label under arity 2 is refused.
  alphabet.labels = {{2}};
  EXPECT_THROW(write_alphabet(out, alphabet), WriteError);
}

TEST(File, HeaderCountsTheWholeFile) {
  NetworkFile file;
  file.header.date_text = "D";
  file.networks = {three_state_network(), Network{}};
  const Bytes bytes = write_network_file(file);
  const Bytes first = network_record(file.networks[0]);
  const Bytes second = network_record(file.networks[1]);
  // The 22 bytes are the 20-byte header plus "D" padded to two bytes. The records follow directly,
  // with nothing between or after them.
  ASSERT_EQ(bytes.size(), 22 + first.size() + second.size());
  EXPECT_THAT(Bytes(bytes.begin(), bytes.begin() + 4),
              ElementsAreArray(Bytes{0, 0, 0, static_cast<uint8_t>(bytes.size())}));
  // Bytes 13 to 15 hold the network count, here 2.
  EXPECT_THAT(Bytes(bytes.begin() + 13, bytes.begin() + 16), ElementsAreArray(Bytes{0, 0, 2}));
  EXPECT_THAT(Bytes(bytes.begin() + 22, bytes.begin() + 22 + first.size()),
              ElementsAreArray(first));
}

}  // namespace
}  // namespace network_writer
