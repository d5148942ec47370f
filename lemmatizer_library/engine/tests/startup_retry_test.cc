// A start-up that runs short of memory. Its own program: the start-up runs once per process.
#include <gtest/gtest.h>

#include <string>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"

namespace fst {
namespace {

using testing::AllocationFailure;
using testing::DiagnosticsCapture;

std::string text_of(const FatChar* string) {
  std::string text;
  for (; *string != 0; ++string) text += static_cast<char>(*string);
  return text;
}

// Each try may allocate one more block than the one before; every try that fails leaves what it
// made, and the next goes on from there until the start-up is complete.
TEST(StartupRetryTest, AStartUpShortOfMemoryGoesOnWhereItStopped) {
  int failed_tries = 0;
  for (long successes = 0;; ++successes) {
    DiagnosticsCapture capture;
    AllocationFailure failure(successes);
    try {
      INIT_GLOBALS();
      break;
    } catch (const FatalError&) {
      ++failed_tries;
    }
    ASSERT_LT(successes, 1000);
  }
  EXPECT_GT(failed_tries, 0);

  const EngineHeaps& heaps = engine_heaps();
  for (HEAP* heap : {heaps.networks, heaps.alphabets, heaps.states, heaps.arcs, heaps.arc_vectors,
                     heaps.parse_table_vectors, heaps.parse_table_nodes}) {
    EXPECT_NE(heap, nullptr);
  }
  EXPECT_EQ(label_count(), 7);
  const char* special_names[] = {
      "**EPSILON**", "**OTHER**", "**DUMMY_SYMBOL**", "**BOUNDARY_SYMBOL**", "*ALTCHAIN*",
      " ",           "*"};
  LabelId special_ids[] = {EPSILON,         OTHER,        DUMMY_SYMBOL, BOUNDARY_SYMBOL,
                           ALTCHAIN_SYMBOL, SPACE_SYMBOL, STAR_SYMBOL};
  for (LabelId id = 0; id < 7; ++id) {
    EXPECT_EQ(special_ids[id], id);
    EXPECT_EQ(text_of(id_to_label(id)->data.atomic->name), special_names[id]);
  }
  for (int k = 0; k < kKeywordCount; ++k) {
    ASSERT_NE(keyword(static_cast<Keyword>(k)), nullptr) << k;
    EXPECT_TRUE(is_keyword_string(keyword(static_cast<Keyword>(k)))) << k;
  }
  EXPECT_EQ(text_of(keyword(kWordToFileposMap)), "WORD-TO-FILEPOS-MAP");
  EXPECT_EQ(keyword(kKeyword), default_package());
}

}  // namespace
}  // namespace fst
