// The dictionary window's lookup of a word's lemmas on the popup's road, and the reading of its
// stored keys.
#include "addin/windows/window_senses.h"

#include <algorithm>

#include "addin/core/notation.h"
#include "addin/core/sense_selection.h"
#include "addin/core/text_cuts.h"

namespace addin {

using platform::Text;

namespace {

// The first sense stored under a key is kept bare; each later one is appended after "<A>", or
// after "<H>" when it opens a homograph whose number is not 0. For example, with entry
// "iz.<KAT>x<A>ad.<KAT>y<H>iz.<KAT>z", the key "iz.|etxe" gets "x" and then becomes "x<H>z".
void store(platform::Dictionary& stored, const Text& key, const Sense& sense) {
  if (!stored.Exists(key)) {
    stored.Add(key, sense.text);
    return;
  }
  const bool starts_later_homograph = sense.first_of_homograph && sense.homograph != 0;
  stored.SetItem(key, stored.Item(key) + (starts_later_homograph ? u"<H>" : u"<A>") + sense.text);
}

}  // namespace

// Lemmas are keyed by their decoded form, so two raw lemmas that decode alike add to the same keys
// and are listed once.
WindowSenses collect_window_senses(LookupRoad& road, const platform::Dictionary& lemma_categories,
                                   const std::function<void()>& not_loaded) {
  WindowSenses result;
  for (const Text& lemma : lemma_categories.Keys()) {
    const Text labels = lemma_categories.Item(lemma);
    const Text decoded = Deskodetu(lemma);
    // The check runs inside the loop, so `not_loaded` runs once for each lemma, not once in all.
    if (!road.dictionary_loaded()) {
      not_loaded();
      continue;
    }
    const Text entry_text = road.entry_text(lemma);
    // An empty entry text counts as no entry: the lemma is skipped and not listed.
    if (entry_text.empty()) continue;
    for (const Sense& sense : applying_senses(entry_text, labels, kWindowLabelReading)) {
      // The linear search keeps first-seen order, and a lemma is listed only once one of its
      // senses applies.
      if (std::find(result.lemmas.begin(), result.lemmas.end(), decoded) == result.lemmas.end()) {
        result.lemmas.push_back(decoded);
      }
      store(result.KategoriaLemaAdierak, sense.label + u"|" + decoded, sense);
    }
  }
  return result;
}

std::vector<Text> stored_categories(const platform::Dictionary& KategoriaLemaAdierak,
                                    const Text& lemma) {
  std::vector<Text> labels;
  for (const Text& key : KategoriaLemaAdierak.Keys()) {
    const std::vector<Text> pieces = cut(key, u"|");
    // Only the second piece has to equal the whole lemma, so a key with a third piece still
    // matches, and a key with an empty label is skipped.
    if (pieces.size() >= 2 && pieces[1] == lemma && !pieces[0].empty()) {
      labels.push_back(pieces[0]);
    }
  }
  return labels;
}

}  // namespace addin
