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
      {"izond. iz.", "iz.", true},  // the lemma label among other text
      {"adj.", "iz.", false},
      {"ad.", "iz.#ad.", true},  // any of the labels
      {"", "iz.", true},         // an empty sense label applies when the lemma has a label
      {"", "", false},           // an empty value has no labels at all
      {"iz.", "", false},
      {"adb.", "iz.#", true},  // the empty label after a trailing "#" matches everything
      {"IZ.", "iz.", false},   // case counts
      {"ize", "iz?", true},    // lemma labels keep their wildcard meaning
      {"iz1", "iz#", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sense_applies(T(c.sense_label), T(c.lemma_labels)), c.applies)
        << c.sense_label << " / " << c.lemma_labels;
  }
}

TEST(ApplyingSensesTest, PopupAndWindowReadLabelsTheirOwnWay) {
  const platform::Text entry = T("'(Ipar.)' iz.<KAT>a<A><KAT>b<A>ad.<KAT>c<H>---<KAT>d");
  struct Case {
    SenseLabelReading reading;
    const char* lemma_labels;
    std::vector<std::pair<const char*, const char*>> expected;  // label, sense text
  } cases[] = {
      {kPopupLabelReading, "iz.", {{"'Ipar.' iz.", "a"}, {"", "b"}}},
      // a written "---" is read as the window's empty label, so it applies as one
      {kWindowLabelReading, "iz.", {{"'(Ipar.)' iz.", "a"}, {"---", "b"}, {"---", "d"}}},
      {kWindowLabelReading, "", {}},  // no labels: not even an empty sense label applies
      {kPopupLabelReading, "ad.#", {{"'Ipar.' iz.", "a"}, {"", "b"}, {"ad.", "c"}, {"---", "d"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<platform::Text, platform::Text>> got;
    for (const Sense& sense : applying_senses(entry, T(c.lemma_labels), c.reading)) {
      got.emplace_back(sense.label, sense.text);
    }
    std::vector<std::pair<platform::Text, platform::Text>> want;
    for (const auto& [label, text] : c.expected) want.emplace_back(T(label), T(text));
    EXPECT_EQ(got, want) << c.lemma_labels << " " << c.reading.normalise_dialect_marks;
  }
}

}  // namespace
}  // namespace addin
