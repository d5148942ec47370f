// Tests of lookup records when the label table is full, in a process of their own: once the
// table holds every label id, no other test could make a new symbol.
#include <gtest/gtest.h>

#include <string>

#include "lemmatizer_library/engine/label.h"
#include "lemmatizer_library/engine/network_vector.h"
#include "lemmatizer_library/lookup/lookup_record.h"
#include "lemmatizer_library/lookup/lookup_state.h"
#include "lemmatizer_library/lookup/tests/test_networks.h"

namespace fst::testing {
namespace {

NETWORK* network_of(LabelId id) {
  NetSpec described;
  described.add_path({id});
  return make_standard(described);
}

TEST(FullLabelTable, TheRangeMapOfTheHighestLabelIdCoversIt) {
  INIT_LOOKUP();
  NETWORK* first = network_of(symbol("a"));
  for (int k = 0; label_count() < kMaxLabels; ++k) symbol("s" + std::to_string(k));
  const LabelId highest = static_cast<LabelId>(kMaxLabels - 1);
  NETWORK* further = network_of(highest);
  further->start.state->flags |= kStateVectorized;

  NV* networks = MAKE_NV(2);
  networks->items[0] = first;
  networks->items[1] = further;
  LOOKUP_RECORD* record = BUILD_LOOKUP_RECORD(networks);
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(further->range_map_length, kMaxLabels);
  const RANGE_ENTRY& entry = further->lower_range_map[highest];
  EXPECT_EQ(entry.id, highest);
  ASSERT_EQ(entry.count, 1);
  EXPECT_EQ(entry.labels[0], highest);
  FREE_LOOKUP_RECORD(record);
}

}  // namespace
}  // namespace fst::testing
