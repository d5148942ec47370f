// Checks of compacted arc blocks: hand-computed blocks of every kind, and the layout of a
// larger network decoded back for every block type.
#include "tools/network_writer/compacted_block.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "lemmatizer_library/lookup/arc_block.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/standard_arcs.h"
#include "tools/network_writer/tests/fixtures.h"
#include "tools/network_writer/word_list.h"
#include "tools/network_writer/word_network.h"

namespace network_writer {
namespace {

using ::testing::ElementsAreArray;

ArcBlock encode(Network network, uint8_t type, bool names_matter = false, uint32_t padding = 0) {
  if (names_matter) network.flags |= stored_flag::kNamesMatter;
  return encode_arc_block(network, {type, {}, padding});
}

TEST(CompactedBlock, HandComputedBlocks) {
  const struct {
    uint8_t type;
    bool names_matter;
    uint32_t padding;
    Bytes bytes;
  } cases[] = {
      // state 0 at 1: a -> 5, c (last) -> 1; state 1 at 5: b (last, final) -> 7;
      // state 2 at 7: the label index 3 (the label count) ends it.
      {1, false, 0, {0x01, 0x00, 0x05, 0x22, 0x01, 0x61, 0x07, 0x23}},
      // 2-byte destinations: at offset 2 (even) low byte first, at 5 (odd) high byte first.
      {2, false, 0, {0x02, 0x00, 0x07, 0x00, 0x22, 0x00, 0x01, 0x61, 0x0A, 0x00, 0x23}},
      // one byte of padding moves the states to 2, 8 and 11 and flips each field's order.
      {2, false, 1, {0x02, 0x00, 0x00, 0x00, 0x08, 0x22, 0x02, 0x00, 0x61, 0x00, 0x0B, 0x23}},
      // 3-byte destinations at even offsets: middle, high, low byte.
      {3,
       false,
       0,
       {0x03, 0x00, 0x00, 0x00, 0x09, 0x22, 0x00, 0x00, 0x01, 0x61, 0x00, 0x00, 0x0D, 0x23}},
      // each state starts with its number.
      {0, true, 0, {0x00, 0x00, 0x00, 0x06, 0x22, 0x01, 0x01, 0x61, 0x09, 0x02, 0x23}},
      // 6-byte arcs: word (label << 2 | last << 1 | final) little-endian, destination with
      // its high half first, each half little-endian.
      {kBlockTypeWordCoded, false, 0, {0x63, 0x00, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x0A, 0x00,
                                       0x00, 0x00, 0x01, 0x00, 0x07, 0x00, 0x00, 0x00, 0x13,
                                       0x00, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    const ArcBlock block = encode(three_state_network(), c.type, c.names_matter, c.padding);
    EXPECT_THAT(block.bytes, ElementsAreArray(c.bytes)) << int(c.type);
    EXPECT_EQ(block.start_offset, 1 + c.padding);
  }
}

TEST(CompactedBlock, UnsupportedTypesAreTheTypeByteAndThePayload) {
  const ArcBlock d = encode_arc_block(three_state_network(), {kBlockTypeUnsupported, {1, 2}});
  EXPECT_THAT(d.bytes, ElementsAreArray(Bytes{100, 1, 2}));
  EXPECT_EQ(d.start_offset, 1);
  EXPECT_THAT(encode_arc_block(Network{}, {5, {}}).bytes, ElementsAreArray(Bytes{5}));
}

struct DecodedArc {
  uint32_t label = 0;
  bool final = false;
  uint64_t destination = 0;
};

struct DecodedState {
  uint64_t number = 0;  // names_matter only
  std::vector<DecodedArc> arcs;
  bool ended_by_label_count = false;  // reading stopped at a label index >= label_count
};

// Reads the state at `position` of a block: a byte-coded one through the walk's own decoder,
// a word-coded one (which no walk takes) by its 6-byte arcs.
DecodedState decode_state(const Bytes& block, uint32_t position, bool names_matter,
                          uint32_t label_count) {
  DecodedState state;
  if (block.at(0) == kBlockTypeWordCoded) {
    for (;; position += network_format::kWordArcBytes) {
      const int16_t word = static_cast<int16_t>(block.at(position) | block.at(position + 1) << 8);
      uint32_t destination = 0;
      for (int i = 0; i < 4; ++i) {
        destination |= uint32_t{block.at(position + 2 + i)}
                       << network_format::kWordDestinationShifts[i];
      }
      const int32_t label = word >> network_format::kWordLabelShift;
      if (label >= static_cast<int32_t>(label_count)) {
        state.ended_by_label_count = true;
        return state;
      }
      state.arcs.push_back({static_cast<uint32_t>(label),
                            (word & network_format::kWordDestinationFinal) != 0, destination});
      if (word & network_format::kWordLastArc) return state;
    }
  }
  const auto length = static_cast<uint32_t>(block.size());
  const fst::ByteCodedBlock arcs(block.data(), length, block[0]);
  if (names_matter) {
    uint32_t number = 0;
    EXPECT_TRUE(fst::ByteCodedBlock(block.data(), length, 0).read_destination(&position, &number));
    state.number = number;
  }
  for (;;) {
    fst::ArcLabelField field;
    uint32_t destination = 0;
    EXPECT_TRUE(arcs.read_label_field(&position, &field));
    if (field.label_index >= label_count) {
      state.ended_by_label_count = true;
      return state;
    }
    EXPECT_TRUE(arcs.read_destination(&position, &destination));
    state.arcs.push_back({field.label_index, field.destination_final, destination});
    if (field.last_arc) return state;
  }
}

// Walks the block from its start and checks that each position decodes to the arcs of the
// one state it stands for.
void expect_block_holds(const Network& network, const ArcBlock& block, bool names_matter) {
  const uint32_t label_count = static_cast<uint32_t>(network.alphabet.labels.size());
  const std::vector<int32_t> order = depth_first_order(network);
  std::map<uint64_t, int32_t> state_at{{static_cast<uint64_t>(block.start_offset), 0}};
  std::vector<uint64_t> pending{static_cast<uint64_t>(block.start_offset)};
  std::vector<bool> seen(network.states.size());
  while (!pending.empty()) {
    const uint64_t position = pending.back();
    pending.pop_back();
    const int32_t s = state_at[position];
    if (seen[s]) continue;
    seen[s] = true;
    const DecodedState decoded =
        decode_state(block.bytes, static_cast<uint32_t>(position), names_matter, label_count);
    const State& state = network.states[s];
    if (names_matter) {
      EXPECT_EQ(order[decoded.number], s);
    }
    ASSERT_EQ(decoded.arcs.size(), state.arcs.size()) << "state " << s;
    EXPECT_EQ(decoded.ended_by_label_count, state.arcs.empty());
    for (size_t a = 0; a < state.arcs.size(); ++a) {
      const Arc& arc = state.arcs[a];
      EXPECT_EQ(decoded.arcs[a].label, static_cast<uint32_t>(arc.label));
      EXPECT_EQ(decoded.arcs[a].final, network.states[arc.destination].final);
      const auto [it, added] = state_at.emplace(decoded.arcs[a].destination, arc.destination);
      ASSERT_EQ(it->second, arc.destination) << "two states at one position";
      if (added) pending.push_back(decoded.arcs[a].destination);
    }
  }
  EXPECT_EQ(state_at.size(), network.states.size());
}

TEST(CompactedBlock, EveryTypeLaysOutALargeNetwork) {
  const Network network = chain_network();
  for (uint8_t type : {uint8_t{0}, uint8_t{2}, uint8_t{3}, uint8_t{4}, kBlockTypeWordCoded}) {
    for (bool names_matter : {false, true}) {
      if (type == kBlockTypeWordCoded && names_matter) continue;
      SCOPED_TRACE(testing::Message() << "type " << int(type) << " names " << names_matter);
      const ArcBlock block = encode(network, type, names_matter);
      EXPECT_EQ(block.bytes[0], type);
      EXPECT_GT(block.bytes.size(), 300u);
      expect_block_holds(network, block, names_matter);
    }
  }
  EXPECT_THROW(encode(network, 1), WriteError);  // offsets beyond 255
}

TEST(CompactedBlock, WordNetworksOfPairLabels) {
  const Network network = compile_word_network(parse_word_list(
      "etxe\tIZE/etxe\netxeak\tIZE/etxe\netxe\tADJ/etxe\netxeetan\tIZE/etxe\nab\tba\n"));
  for (uint8_t type = 0; type <= 4; ++type) {
    SCOPED_TRACE(testing::Message() << "type " << int(type));
    expect_block_holds(network, encode(network, type), false);
  }
}

TEST(CompactedBlock, RecordHoldsStartOffsetLengthAndBlock) {
  Network network = three_state_network();
  network.compacted = CompactedArcs{1, {}};
  const Bytes record = network_record(network);
  const Bytes tail = {0x01, 0x08, 0x01, 0x00, 0x05, 0x22, 0x01, 0x61, 0x07, 0x23};
  const size_t arcs_at = record.size() - 1 - tail.size();
  EXPECT_THAT(Bytes(record.begin() + arcs_at, record.end() - 1), ElementsAreArray(tail));
  EXPECT_EQ(record[2], 0x84);  // flags 0x210: compacted and epsilon_free
  EXPECT_EQ(record[3], 0x10);
  EXPECT_EQ(record.back(), record.size());

  network.overrides.block_start = 9;
  network.overrides.block_length = 3;
  const Bytes damaged = network_record(network);
  EXPECT_EQ(damaged[arcs_at], 9);
  EXPECT_EQ(damaged[arcs_at + 1], 3);
}

}  // namespace
}  // namespace network_writer
