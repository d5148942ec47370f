// Tests of lookup records: the further networks of a file, their range maps and warning, and
// vectors that hold no usable network.
#include "lemmatizer_library/lookup/lookup_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lemmatizer_library/engine/network_vector.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"
#include "lemmatizer_library/lookup/range_map.h"
#include "lemmatizer_library/lookup/tests/lookup_test_fixture.h"

namespace fst::testing {
namespace {

using Texts = std::vector<std::string>;

// Loads several networks into one record, which is released like the one from load.
class LookupRecordTest : public LookupTest {
 protected:
  // The previous record is freed first. A null entry in `networks` is stored in the vector as it
  // is, which is how a test makes an empty position.
  const LOOKUP_RECORD* load_all(const std::vector<NETWORK*>& networks) {
    release();
    NV* vector = MAKE_NV(static_cast<std::int32_t>(networks.size()));
    for (std::size_t k = 0; k < networks.size(); ++k) vector->items[k] = networks[k];
    record_ = BUILD_LOOKUP_RECORD(vector);
    return record_;
  }
};

NETWORK* network_of(const std::vector<LabelId>& path) {
  NetSpec described;
  described.add_path(path);
  return make_standard(described);
}

// Three networks: the record walks the first, takes its upper trie from the first and its lower
// trie from the last, and keeps the other two in `others`.
TEST_F(LookupRecordTest, WordsAreCutByTheLastNetworkAndLookedUpInTheFirst) {
  DiagnosticsCapture capture;
  NETWORK* first = network_of({label("A", "ab")});
  NETWORK* second = network_of({symbol("x")});
  NETWORK* third = network_of({symbol("a"), symbol("b")});
  const LOOKUP_RECORD* record = load_all({first, second, third});
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->net, first);
  ASSERT_NE(record->others, nullptr);
  EXPECT_EQ(record->others->count, 2);
  EXPECT_EQ(record->lower_trie, third->lower_trie);
  EXPECT_EQ(record->upper_trie, first->upper_trie);
  // Only transducer 1 is named. The third network is not vectorized either but draws no warning.
  EXPECT_EQ(capture.errors(),
            "WARNING: Transducer 1 not vectorized,  needs :VECTORIZE-N 1 property\n");
  // The last network's symbols a and b do not spell the first network's symbol ab.
  EXPECT_EQ(lookup(record, "ab"), Texts{});
}

// A lower range map is indexed by label id. The entry of a lower symbol lists the labels with that
// lower side in arc order, here u:a then v:a, and OTHER maps to itself.
TEST_F(LookupRecordTest, VectorizedFurtherNetworksGetLowerRangeMapsUntilOneIsNot) {
  DiagnosticsCapture capture;
  NETWORK* vectorized = network_of({label("u", "a"), label("v", "a"), symbol("b")});
  vectorized->start.state->flags |= kStateVectorized;
  NETWORK* plain = network_of({symbol("c")});
  NETWORK* after = network_of({symbol("d")});
  after->start.state->flags |= kStateVectorized;
  load_all({network_of({symbol("a")}), vectorized, plain, after});
  EXPECT_EQ(capture.errors(),
            "WARNING: Transducer 2 not vectorized,  needs :VECTORIZE-N 1 property\n");

  ASSERT_NE(vectorized->lower_range_map, nullptr);
  const RANGE_ENTRY& a = vectorized->lower_range_map[symbol("a")];
  EXPECT_EQ(a.id, symbol("a"));
  ASSERT_EQ(a.count, 2);
  EXPECT_EQ(a.labels[0], label("u", "a"));
  EXPECT_EQ(a.labels[1], label("v", "a"));
  const RANGE_ENTRY& other = vectorized->lower_range_map[OTHER];
  ASSERT_EQ(other.count, 1);
  EXPECT_EQ(other.labels[0], OTHER);
  // Once `plain` fails the check, no later network gets a map, even the vectorized `after`.
  EXPECT_EQ(plain->lower_range_map, nullptr);
  EXPECT_EQ(after->lower_range_map, nullptr);
}

// A null position, an empty vector and a null vector each give no record.
TEST_F(LookupRecordTest, AVectorWithAnEmptyPositionGivesNoRecord) {
  EXPECT_EQ(load_all({network_of({symbol("a")}), nullptr}), nullptr);
  EXPECT_EQ(load_all({}), nullptr);
  EXPECT_EQ(BUILD_LOOKUP_RECORD(nullptr), nullptr);
}

}  // namespace
}  // namespace fst::testing
