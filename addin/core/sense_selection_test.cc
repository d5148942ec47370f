// Tests of the sense selection.
#include "addin/core/sense_selection.h"

#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace addin {
namespace {

using platform::T;

TEST(SenseAppliesTest, WildcardMatchAndEmptyLabels) {
  struct Case {
    const char* sense_label;
    const char* lemma_labels;
    bool applies;
  } cases[] = {
      {"izond. iz.", "iz.", true},   // the lemma label among other text
      {"adj.", "iz.", false},
      {"ad.", "iz.#ad.", true},      // any of the labels
      {"", "iz.", true},             // an empty sense label applies when the lemma has a label
      {"", "", false},               // an empty value has no labels at all
      {"iz.", "", false},
      {"adb.", "iz.#", true},        // the empty label after a trailing "#" matches everything
      {"IZ.", "iz.", false},         // case counts
      {"ize", "iz?", true},          // lemma labels keep their wildcard meaning
      {"iz1", "iz#", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sense_applies(T(c.sense_label), T(c.lemma_labels)), c.applies)
        << c.sense_label << " / " << c.lemma_labels;
  }
}

}  // namespace
}  // namespace addin
