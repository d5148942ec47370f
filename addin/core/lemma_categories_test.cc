// Tests of the lemma and category aggregation, and of the selection on its values.
#include "addin/core/lemma_categories.h"

#include <gtest/gtest.h>

#include <string>

#include "addin/core/sense_selection.h"

namespace addin {
namespace {

using platform::T;
using platform::Text;

// "key=value" for each key of `map`, in key order, joined by " ".
std::string dump(const platform::Dictionary& map) {
  std::string out;
  for (const Text& key : map.Keys()) {
    out +=
        (out.empty() ? "" : " ") + platform::to_ansi(key) + "=" + platform::to_ansi(map.Item(key));
  }
  return out;
}

class AggregateTest : public ::testing::Test {
 protected:
  AggregateTest() {
    table_.Add(u"IZE", u"iz.");
    table_.Add(u"ADJ", u"izond.");
    table_.Add(u"ADB", u"adb.");
  }
  platform::Dictionary table_;
};

TEST_F(AggregateTest, EdlExampleAndItsSelection) {
  // Longest first: EDL/9etxe, IZE/etxe, EDL/etxe; the table holds no EDL.
  const platform::Dictionary map =
      aggregate_lemma_categories(T("IZE/etxe,EDL/etxe,EDL/9etxe"), &table_);
  EXPECT_EQ(dump(map), "9etxe= etxe=iz.#");
  // The capitalised form has no labels, so none of its senses applies, not even an unlabelled
  // one; the empty last label of etxe selects every sense.
  EXPECT_FALSE(sense_applies(u"", map.Item(u"9etxe")));
  EXPECT_FALSE(sense_applies(u"iz.", map.Item(u"9etxe")));
  EXPECT_TRUE(sense_applies(u"adj.", map.Item(u"etxe")));
  EXPECT_TRUE(sense_applies(u"", map.Item(u"etxe")));
}

TEST_F(AggregateTest, ItemsAndLabels) {
  struct Case {
    const char* analysis_list;
    const char* map;
  } cases[] = {
      {"", ""},
      // Distinct items only; equal lengths keep their order; labels in longest-first order.
      {"ADB/on,ADJ/on,ADB/on,IZE/ona", "ona=iz. on=adb.#izond."},
      // An item without "/" adds nothing; the lemma ends at the next "/".
      {"ADJ,IZE/etxe/x", "etxe=iz."},
      // A repeated label is appended again (from two items that differ only after the lemma).
      {"IZE/a/1,IZE/a/2", "a=iz.#iz."},
      // An empty first label is replaced by the next one; a tag that the table lacks is empty.
      {"XXX/b,IZE/b", "b=iz."},
      // Lemmas in notation and their capitalised forms are two keys.
      {"IZE/9bilbo,IZE/bilbo", "9bilbo=iz. bilbo=iz."},
      // Items are wildcard patterns for the later ones: IZE/a* absorbs IZE/ab.
      {"IZE/a*,IZE/ab", "a*=iz."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dump(aggregate_lemma_categories(T(c.analysis_list), &table_)), c.map)
        << c.analysis_list;
  }
}

TEST_F(AggregateTest, NoTableGivesEmptyLabels) {
  EXPECT_EQ(dump(aggregate_lemma_categories(T("IZE/etxe,EDL/etxe"), nullptr)), "etxe=");
}

}  // namespace
}  // namespace addin
