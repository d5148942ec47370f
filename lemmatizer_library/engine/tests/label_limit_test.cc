// The label table's limit of 32768 labels. Its own program: it fills the process's table.
#include <gtest/gtest.h>

#include <string>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/label.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"

namespace fst {
namespace {

using testing::DiagnosticsCapture;

TEST(LabelLimitTest, Label32767IsMadeAndTheNextIsFatal) {
  INIT_GLOBALS();
  LabelId a = INTERN_SYMBOL("a");
  while (label_count() < 32767) INTERN_SYMBOL(std::to_string(label_count()).c_str());
  EXPECT_EQ(INTERN_PAIR_LABEL(a, a), 32767);

  DiagnosticsCapture capture;
  const std::string expected =
      "** ERROR: Too many labels. Maximum number is 32767\n"
      "** ERROR: Cannot continue in 'intern_atomic_label' (-32768) **\n";
  EXPECT_THROW(INTERN_SYMBOL("one too many"), FatalError);
  EXPECT_EQ(capture.errors(), expected);
  capture.clear();
  EXPECT_THROW(INTERN_PAIR_LABEL(a, EPSILON), FatalError);  // tuples alike
  EXPECT_EQ(capture.errors(), expected);

  // The table stays usable: existing labels are still found.
  EXPECT_EQ(INTERN_SYMBOL("a"), a);
  EXPECT_EQ(label_count(), 32768);
}

}  // namespace
}  // namespace fst
