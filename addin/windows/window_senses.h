// What the dictionary window's lookup keeps of a word: the decoded lemmas that have an applying
// sense, and the texts of those senses by category label and decoded lemma
// (KategoriaLemaAdierak), from which the window fills its category and translation lists.
#ifndef ZZ_ADDIN_WINDOWS_WINDOW_SENSES_H_
#define ZZ_ADDIN_WINDOWS_WINDOW_SENSES_H_

#include <functional>
#include <vector>

#include "addin/popup/lookup_road.h"
#include "platform/scripting/dictionary.h"
#include "platform/text/text.h"

namespace addin {

struct WindowSenses {
  // The decoded lemmas with at least one applying sense, each once, in the order of the lemma
  // category map's keys.
  std::vector<platform::Text> lemmas;
  // Key: the category label ("---" for an empty one), "|", the decoded lemma. Value: the texts
  // of the applying senses in lookup order, joined by "<A>", or by "<H>" before the first sense
  // of a homograph that is not the first of its entry.
  platform::Dictionary KategoriaLemaAdierak;
};

// Looks every lemma of `lemma_categories` (LemaKategoriak) up on `road`, in key order, and keeps
// the senses that apply, labels read as the window reads them. While the dictionary is not
// loaded, runs `not_loaded` once for each lemma instead and keeps nothing for it.
WindowSenses collect_window_senses(LookupRoad& road, const platform::Dictionary& lemma_categories,
                                   const std::function<void()>& not_loaded);

// Returns the category labels stored for the decoded lemma `lemma` in `KategoriaLemaAdierak`, in
// key order: of each key, the text before its first "|" when the text between the first "|" and
// the next (or the end) is `lemma` and that label is not empty.
std::vector<platform::Text> stored_categories(const platform::Dictionary& KategoriaLemaAdierak,
                                              const platform::Text& lemma);

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_WINDOW_SENSES_H_
