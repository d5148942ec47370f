// The lookup road as the popup walks it: whether the dictionary is loaded, a word's analysis
// list, its lemma category map and a lemma's entry text. CoreLookupRoad is the add-in's own road
// through its libraries and tables; tests give the popup a road of their own.
#ifndef ZZ_ADDIN_POPUP_LOOKUP_ROAD_H_
#define ZZ_ADDIN_POPUP_LOOKUP_ROAD_H_

#include "platform/scripting/dictionary.h"
#include "platform/text/text.h"

namespace addin {

class LookupRoad {
 public:
  virtual ~LookupRoad() = default;

  // Returns whether the dictionary index library is loaded.
  virtual bool dictionary_loaded() = 0;
  // Returns the analysis list of `word` in the language of UnekoHizkuntza; a failure to
  // lemmatize raises a run-time error.
  virtual platform::Text analysis_list(const platform::Text& word) = 0;
  // Returns the lemma category map of `analysis_list`, tags read through the category table of
  // UnekoHizkuntza.
  virtual platform::Dictionary lemma_categories(const platform::Text& analysis_list) = 0;
  // Returns the entry text of `lemma` (lemmatizer notation), or the empty text.
  virtual platform::Text entry_text(const platform::Text& lemma) = 0;
};

// The road of the add-in's core: HiztegiIndizea, LemakLortu, the lemma and category aggregation
// over KategoriaTaulak, and HitzarenItzulpena.
class CoreLookupRoad : public LookupRoad {
 public:
  bool dictionary_loaded() override;
  platform::Text analysis_list(const platform::Text& word) override;
  platform::Dictionary lemma_categories(const platform::Text& analysis_list) override;
  platform::Text entry_text(const platform::Text& lemma) override;
};

}  // namespace addin

#endif  // ZZ_ADDIN_POPUP_LOOKUP_ROAD_H_
