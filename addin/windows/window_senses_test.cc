// Tests of the dictionary window's lookup of a word's lemmas, on a road of the test's own.
#include "addin/windows/window_senses.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace addin {
namespace {

using platform::Text;

// collect_window_senses calls only dictionary_loaded and entry_text, so the other overrides return
// empties. A lemma missing from `entries` gives empty text, which is read as no entry, and
// `loaded` switches on the not-loaded path.
class FakeRoad : public LookupRoad {
 public:
  bool dictionary_loaded() override { return loaded; }
  Text analysis_list(const Text&) override { return Text(); }
  platform::Dictionary lemma_categories(const Text&) override { return {}; }
  Text entry_text(const Text& lemma) override {
    const auto found = entries.find(lemma);
    return found == entries.end() ? Text() : found->second;
  }

  bool loaded = true;
  std::map<Text, Text> entries;
};

platform::Dictionary map_of(std::vector<std::pair<Text, Text>> pairs) {
  platform::Dictionary map;
  // The tests' expected orders of lemmas and keys follow the order of the pairs given here.
  for (const auto& [key, value] : pairs) map.Add(key, value);
  return map;
}

// Flattens the stored map into pairs in key order, so one EXPECT_EQ checks keys, values and their
// order together.
std::vector<std::pair<Text, Text>> stored(const WindowSenses& senses) {
  std::vector<std::pair<Text, Text>> out;
  for (const Text& key : senses.KategoriaLemaAdierak.Keys()) {
    out.emplace_back(key, senses.KategoriaLemaAdierak.Item(key));
  }
  return out;
}

TEST(WindowSensesTest, JoinsALaterHomographsFirstSenseWithH) {
  FakeRoad road;
  // Both "x" and "z" fall under "iz.", and "z" opens a later homograph, so they join with "<H>".
  // "iz.|etxe" comes before "ad.|etxe" because it was created first.
  road.entries[u"etxe"] = u"iz.<KAT>x<A>ad.<KAT>y<H>iz.<KAT>z";
  const WindowSenses senses =
      collect_window_senses(road, map_of({{u"etxe", u"iz.#ad."}}), [] { FAIL(); });
  EXPECT_EQ(senses.lemmas, std::vector<Text>{u"etxe"});
  EXPECT_EQ(stored(senses),
            (std::vector<std::pair<Text, Text>>{{u"iz.|etxe", u"x<H>z"}, {u"ad.|etxe", u"y"}}));
  EXPECT_EQ(stored_categories(senses.KategoriaLemaAdierak, u"etxe"),
            (std::vector<Text>{u"iz.", u"ad."}));
}

TEST(WindowSensesTest, ListsLemmasThatHaveAnApplyingSense) {
  FakeRoad road;
  road.entries[u"9etxe"] = u"iz.<KAT>capital";
  road.entries[u"etxe"] = u"<KAT>casa<A>'(Ipar.)' iz.<KAT>maison";
  road.entries[u"ETXE"] = u"iz.<KAT>upper";
  road.entries[u"ibai"] = u"ad.<KAT>río";
  // "ibai" has an entry, but none of its senses applies to "iz.", so it gets neither a list entry
  // nor a key. "none" has no entry at all.
  const WindowSenses senses = collect_window_senses(
      road,
      map_of({{u"9etxe", u""},      // an empty value: nothing applies
              {u"etxe", u"iz."},    // an empty label reads "---"; labels stay as written
              {u"ETXE", u"iz."},    // decodes differently: "ETXE"
              {u"ibai", u"iz."},    // no applying sense: not listed
              {u"none", u"iz."}}),  // no entry
      [] { FAIL(); });
  EXPECT_EQ(senses.lemmas, (std::vector<Text>{u"etxe", u"ETXE"}));
  EXPECT_EQ(stored(senses), (std::vector<std::pair<Text, Text>>{{u"---|etxe", u"casa"},
                                                                {u"'(Ipar.)' iz.|etxe", u"maison"},
                                                                {u"iz.|ETXE", u"upper"}}));
}

TEST(WindowSensesTest, TwoLemmasThatDecodeAlikeShareTheirKeys) {
  FakeRoad road;
  // These two raw lemmas decode to the same lemma "ñandú", so their senses share keys.
  road.entries[u"8and'u"] = u"iz.<KAT>a<A>ad.<KAT>b";
  road.entries[u"ñandú"] = u"iz.<KAT>c<A>adj.<KAT>d";
  const WindowSenses senses = collect_window_senses(
      road, map_of({{u"8and'u", u"iz.#ad."}, {u"ñandú", u"iz.#adj."}}), [] { FAIL(); });
  EXPECT_EQ(senses.lemmas, std::vector<Text>{u"ñandú"});
  EXPECT_EQ(stored_categories(senses.KategoriaLemaAdierak, u"ñandú"),
            (std::vector<Text>{u"iz.", u"ad.", u"adj."}));
  // "c" from the second lemma's entry is appended with "<A>" to "a" from the first, under the
  // shared key.
  EXPECT_EQ(senses.KategoriaLemaAdierak.Item(u"iz.|ñandú"), u"a<A>c");
}

TEST(WindowSensesTest, NotLoadedRunsOncePerLemma) {
  FakeRoad road;
  road.loaded = false;
  road.entries[u"a"] = u"iz.<KAT>x";
  int boxes = 0;
  const WindowSenses senses =
      collect_window_senses(road, map_of({{u"a", u"iz."}, {u"b", u"iz."}}), [&] { ++boxes; });
  EXPECT_EQ(boxes, 2);
  EXPECT_TRUE(senses.lemmas.empty());
  EXPECT_EQ(senses.KategoriaLemaAdierak.Count(), 0);
}

TEST(WindowSensesTest, StoredCategoriesMatchTheWholeLemma) {
  const platform::Dictionary stored =
      map_of({{u"iz.|etxe", u"x"}, {u"ad.|etxea", u"y"}, {u"|etxe", u"z"}, {u"adj.|etxe|b", u"w"}});
  EXPECT_EQ(stored_categories(stored, u"etxe"), (std::vector<Text>{u"iz.", u"adj."}));
  EXPECT_TRUE(stored_categories(stored, u"ibai").empty());
}

}  // namespace
}  // namespace addin
