// Tests of the lookup on compacted networks: agreement with the walk of the same network in
// state and arc cells for every block layout, the block's edge cases, and damaged blocks.
#include "lemmatizer_library/lookup/walk_compacted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"
#include "lemmatizer_library/engine/transition_table.h"
#include "lemmatizer_library/lookup/tests/lookup_test_fixture.h"
#include "tools/network_writer/byte_encoding.h"

namespace fst::testing {
namespace {

using Texts = std::vector<std::string>;

// A transducer with EPSILON arcs (also from a final state), OTHER, a loop, a blocking symbol
// and, when `many_labels`, more than 32 labels and more than 128 states.
NetSpec sample_spec(bool many_labels) {
  NetSpec described;
  described.add_path({label("N/", ""), symbol("c"), symbol("a"), symbol("t")});
  described.add_path({label("V/", ""), symbol("c"), symbol("a"), symbol("t")});
  described.add_path({label("x", "?"), symbol("a")});
  const int loop = described.add_state(true);
  described.add_arc(0, symbol("a"), loop);
  described.add_arc(loop, symbol("b"), loop);
  described.add_arc(loop, label("1", ""), described.add_state(true));
  described.add_arc(loop, label("C", "c"), described.add_state(true));
  if (many_labels) {
    for (int k = 0; k < 40; ++k) {
      const std::string w = "w" + std::to_string(k);
      described.add_path({symbol(w), label("+" + w, ""), symbol("s")});
    }
  }
  return described;
}

const char* const kWords[] = {"cat", "a",  "ab", "abbbc", "ac", "xa",   "yy", "",
                              "&",   "&&", "a&", "c&t",   "w5", "w39s", "w3&"};
// No star here stands after a symbol of the loop: there the compacted walk, which goes on in
// star mode first, meets the path limit before any longer result.
const char* const kStarWords[] = {"ca*t", "c*at", "a*", "w7s*", "xa*"};

std::vector<BlockLayout> every_layout() {
  std::vector<BlockLayout> layouts;
  for (int type = 0; type <= 4; ++type) {
    for (bool names_matter : {false, true}) {
      for (int padding = 0; padding < 4; ++padding)
        layouts.push_back({type, names_matter, padding});
    }
  }
  return layouts;
}

std::string describe(const BlockLayout& layout) {
  return "type " + std::to_string(layout.type) + (layout.names_matter ? " names_matter" : "") +
         " padding " + std::to_string(layout.padding);
}

class WalkCompactedTest : public LookupTest {};

TEST_F(WalkCompactedTest, EveryLayoutGivesTheResultsOfTheSameNetworkInCells) {
  for (bool many_labels : {false, true}) {
    const NetSpec described = sample_spec(many_labels);
    std::vector<Texts> expected;
    std::vector<Texts> expected_star;
    const LOOKUP_RECORD* record = load(make_standard(described));
    for (const char* word : kWords) expected.push_back(lookup(record, word));
    for (const char* word : kStarWords) {
      expected_star.push_back(lookup(record, word));
      std::sort(expected_star.back().begin(), expected_star.back().end());
    }
    for (const BlockLayout& layout : every_layout()) {
      NETWORK* network = nullptr;
      try {
        network = make_compacted(described, layout);
      } catch (const network_writer::WriteError&) {
        // Only destinations of one to three bytes can be too narrow for the block.
        EXPECT_TRUE(layout.type >= 1 && layout.type <= 3) << describe(layout);
        continue;
      }
      record = load(network);
      for (std::size_t k = 0; k < std::size(kWords); ++k) {
        EXPECT_EQ(lookup(record, kWords[k]), expected[k]) << describe(layout) << ": " << kWords[k];
      }
      // In star mode the compacted walk tries the arcs in another order.
      for (std::size_t k = 0; k < std::size(kStarWords); ++k) {
        Texts results = lookup(record, kStarWords[k]);
        std::sort(results.begin(), results.end());
        EXPECT_EQ(results, expected_star[k]) << describe(layout) << ": " << kStarWords[k];
      }
    }
  }
}

TEST_F(WalkCompactedTest, ALookupAllocatesNothing) {
  const NetSpec described = sample_spec(true);
  // Its block needs destinations of two bytes.
  for (NETWORK* network : {make_standard(described), make_compacted(described, {.type = 2})}) {
    const LOOKUP_RECORD* record = load(network);
    const Texts expected = lookup(record, "w39s");
    ASSERT_FALSE(expected.empty());
    AllocationFailure no_allocation(0);
    EXPECT_EQ(lookup(record, "w39s"), expected);
    EXPECT_EQ(lookup(record, "ca*t"), lookup(record, "ca*t"));
    EXPECT_EQ(no_allocation.granted(), 0);
  }
}

TEST_F(WalkCompactedTest, TheEmptyWordIsAcceptedByAFinalStart) {
  NetSpec described;
  described.final[0] = true;
  described.add_path({symbol("a")});
  EXPECT_EQ(lookup(load(make_compacted(described, {})), ""), Texts{""});
  described.final[0] = false;
  EXPECT_EQ(lookup(load(make_compacted(described, {})), ""), Texts{});
}

TEST_F(WalkCompactedTest, ALabelIndexBeyondTheArcLabelsEndsTheReadingOfItsState) {
  const std::vector<std::uint8_t> block = {
      0x01,        // type 1
      0x40, 0x07,  // a, destination final, at 7
      0x05, 0x07,  // label index 5 of 2: the state ends here
      0x61, 0x07,  // b, final, last: never read
      0x22,        // state 7: label index 2, last: no arcs
  };
  const LOOKUP_RECORD* record = load(make_compacted_from_bytes(block, {symbol("a"), symbol("b")}));
  EXPECT_EQ(lookup(record, "a"), Texts{"a"});
  EXPECT_EQ(lookup(record, "b"), Texts{});
}

// States that overlap in the block: the arcs of state k are all the arcs from the k-th on, so
// the block would take quadratic room as a table. It is walked over its bytes instead, with
// the results of the same network in cells.
TEST_F(WalkCompactedTest, ABlockOfOverlappingStatesIsWalkedOverItsBytes) {
  constexpr int kArcs = 20;
  std::vector<std::uint8_t> block = {0x01};  // type 1
  NetSpec described;
  for (int k = 0; k < kArcs; ++k) {
    block.push_back(k + 1 == kArcs ? 0x60 : 0x40);                // a, final, the last one last
    block.push_back(static_cast<std::uint8_t>(1 + 2 * (k + 1)));  // the state of the next arc
    described.add_state(true);
  }
  for (int k = 0; k < kArcs; ++k) {
    for (int to = k + 1; to <= kArcs; ++to) described.add_arc(k, symbol("a"), to);
  }
  std::vector<Texts> expected;
  for (const char* word : {"a", "aa", "aaa", "b"}) {
    expected.push_back(lookup(load(make_standard(described)), word));
  }
  const LOOKUP_RECORD* record = load(make_compacted_from_bytes(block, {symbol("a")}));
  std::vector<Texts> results;
  for (const char* word : {"a", "aa", "aaa", "b"}) results.push_back(lookup(record, word));
  EXPECT_EQ(results, expected);
  EXPECT_EQ(results[1].size(), 190u);
  EXPECT_EQ(record->net->arc_table, nullptr);
}

TEST_F(WalkCompactedTest, TypeDApologisesOnTheStandardOutputAndDeliversNothing) {
  const LOOKUP_RECORD* record =
      load(make_compacted_from_bytes({100, 0x60, 0x00}, {symbol("a")}, 1, kNetStartFinal));
  DiagnosticsCapture capture;
  EXPECT_EQ(lookup(record, ""), Texts{});
  EXPECT_EQ(capture.output(), "Sorry.  That kind of compression isn't supported by this lookup.\n");
}

TEST_F(WalkCompactedTest, AnUnknownFirstByteIsFatalAtEveryLookupNotAtLoad) {
  DiagnosticsCapture capture;
  const LOOKUP_RECORD* record = load(make_compacted_from_bytes({5, 0x60, 0x00}, {symbol("a")}));
  ASSERT_NE(record, nullptr);
  for (int attempt = 0; attempt < 2; ++attempt) {
    capture.clear();
    EXPECT_THROW(lookup(record, "a"), FatalError);
    EXPECT_EQ(capture.errors(), "** ERROR: Bad first byte in 'INIT_COMPACT_NET_GLOBALS' (5) **\n");
  }
}

TEST_F(WalkCompactedTest, NetworksThatNoLookupCanWalkAreRefusedAtLoad) {
  DiagnosticsCapture capture;
  EXPECT_THROW(make_record(make_compacted_from_bytes({99, 0x60, 0, 0, 0, 0}, {symbol("a")})),
               FatalError);
  EXPECT_EQ(capture.errors(),
            "** ERROR: Word-coded arc blocks are not supported in 'MAKE_LOOKUP_RECORD' (99) **\n");

  capture.clear();
  NetSpec described;
  described.add_path({symbol("a")});
  NETWORK* tabular = make_standard(described);
  NTT_attach_table(static_cast<NTT_TABLE*>(allocate_zeroed(1, sizeof(NTT_TABLE))), tabular);
  EXPECT_THROW(make_record(tabular), FatalError);
  EXPECT_EQ(capture.errors(),
            "** ERROR: Cannot look up a tabular network in 'MAKE_LOOKUP_RECORD' (0) **\n");
}

// Every cut and every byte set to 0xFF or 0x00 must be read without leaving the block: whatever
// a damaged block answers is spelled with the network's own symbols.
TEST_F(WalkCompactedTest, DamagedBlocksAreWalkedWithinTheirBounds) {
  const std::string symbol_characters = "N/V/catx?b1C";
  DiagnosticsCapture capture;
  const NetSpec described = sample_spec(false);
  for (const BlockLayout& layout : every_layout()) {
    if (layout.padding > 1) continue;
    std::vector<LabelId> arc_labels;
    const std::vector<std::uint8_t> block = encode_block(described, layout, &arc_labels);
    std::vector<std::vector<std::uint8_t>> damaged;
    for (std::size_t cut = 1; cut < block.size(); ++cut) {
      damaged.emplace_back(block.begin(), block.begin() + cut);
    }
    for (std::size_t k = 1; k < block.size(); ++k) {
      for (std::uint8_t value : {0xFF, 0x00}) {
        damaged.push_back(block);
        damaged.back()[k] = value;
      }
    }
    for (const std::vector<std::uint8_t>& bytes : damaged) {
      const std::uint16_t flags = layout.names_matter ? kNetNamesMatter : 0;
      const LOOKUP_RECORD* record =
          load(make_compacted_from_bytes(bytes, arc_labels, 1 + layout.padding, flags));
      for (const char* word : {"cat", "abbc", "", "&", "ca*t"}) {
        for (const std::string& result : lookup(record, word)) {
          EXPECT_EQ(result.find_first_not_of(symbol_characters), std::string::npos)
              << describe(layout) << ": " << word << " gave " << result;
        }
      }
    }
    capture.clear();
  }
}

}  // namespace
}  // namespace fst::testing
