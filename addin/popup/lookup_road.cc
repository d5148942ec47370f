// The add-in's own lookup road, through the core's procedures.
#include "addin/popup/lookup_road.h"

#include "addin/core/itzdic03klind.h"
#include "addin/core/lemma_categories.h"
#include "addin/core/lookup_procedures.h"
#include "addin/core/module_state.h"

namespace addin {

// Each method of this road is one call into the core, returning its result unchanged; this one
// asks the dictionary index whether it is loaded.
bool CoreLookupRoad::dictionary_loaded() { return HiztegiIndizea().Kargatuak(); }

platform::Text CoreLookupRoad::analysis_list(const platform::Text& word) {
  // LemakLortu reads the global UnekoHizkuntza, which the popup build sets before asking.
  return LemakLortu(word);
}

platform::Dictionary CoreLookupRoad::lemma_categories(const platform::Text& analysis_list) {
  return aggregate_lemma_categories(analysis_list);
}

platform::Text CoreLookupRoad::entry_text(const platform::Text& lemma) {
  return HitzarenItzulpena(lemma);
}

}  // namespace addin
