// Network vectors and the label vector buffer.
#include "lemmatizer_library/engine/network_vector.h"

#include <gtest/gtest.h>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/release.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"

namespace fst {
namespace {

using testing::DiagnosticsCapture;

// nv_get reports a position outside 0 to count-1, such as 3 or -1 here, and returns null.
// nv_extract removes the item, shifts the later items down, clears the freed slot and lowers the
// count. Extracting at 2 once the count is 2 is fatal.
TEST(NetworkVectorTest, GetAndExtract) {
  NV* vector = MAKE_NV(3);
  NETWORK* networks[3];
  for (int i = 0; i < 3; ++i) vector->items[i] = networks[i] = MAKE_NETWORK();

  DiagnosticsCapture capture;
  EXPECT_EQ(nv_get(vector, 3), nullptr);
  EXPECT_EQ(nv_get(vector, -1), nullptr);
  EXPECT_EQ(capture.errors(), "*** No net at position 3\n*** No net at position -1\n");
  EXPECT_EQ(nv_get(vector, 2), networks[2]);

  EXPECT_EQ(nv_extract(vector, 0), networks[0]);
  EXPECT_EQ(vector->count, 2);
  EXPECT_EQ(vector->items[0], networks[1]);
  EXPECT_EQ(vector->items[1], networks[2]);
  EXPECT_EQ(vector->items[2], nullptr);

  capture.clear();
  EXPECT_THROW(nv_extract(vector, 2), FatalError);
  EXPECT_EQ(capture.errors(), "** ERROR: POS out of range in 'nv_extract' (2) **\n");

  // networks[0] was taken out of the vector, so it is passed as the single network alongside the
  // vector that still holds the other two, and all three are given back.
  release_loaded_file(networks[0], vector);

  // A vector of size 0 gets no item array at all.
  NV* empty = MAKE_NV(0);
  EXPECT_EQ(empty->items, nullptr);
  free_nv(empty);
}

// INIT_LAB_VECTOR sets the length back to 0, and the next label lands at index 0.
TEST(NetworkVectorTest, LabelVectorGrowsAndStartsAfreshAtInit) {
  INIT_LAB_VECTOR();
  for (int i = 0; i < 600; ++i) ADD_LABEL_VECTOR(static_cast<LabelId>(i));
  ASSERT_EQ(LAB_VECTOR_LENGTH(), 600);
  for (int i = 0; i < 600; ++i) ASSERT_EQ(LAB_VECTOR_ITEMS()[i], i);
  INIT_LAB_VECTOR();
  EXPECT_EQ(LAB_VECTOR_LENGTH(), 0);
  ADD_LABEL_VECTOR(9);
  EXPECT_EQ(LAB_VECTOR_ITEMS()[0], 9);

  // More ids than a 16-bit count could hold.
  INIT_LAB_VECTOR();
  for (int i = 0; i < 40000; ++i) ADD_LABEL_VECTOR(1);
  EXPECT_EQ(LAB_VECTOR_LENGTH(), 40000);
}

}  // namespace
}  // namespace fst
