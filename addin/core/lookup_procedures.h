// The lookup procedures between the add-in's displays and its three libraries: a word to its
// analysis list, a lemma to its entry text, and the loading and release of the lemmatizers.
// Each reads the language of the word from UnekoHizkuntza (module_state.h).
#ifndef ZZ_ADDIN_CORE_LOOKUP_PROCEDURES_H_
#define ZZ_ADDIN_CORE_LOOKUP_PROCEDURES_H_

#include "platform/text/text.h"

namespace addin {

// The lemmatizers' answer for a word without analyses.
inline constexpr std::u16string_view kNoLemmaFound = u"Ez du lema aurkitu";

// Returns the analysis list of `word`: the word is lower-cased and put in lemmatizer notation
// (w), then lemmatized as w and as "9" w (capitalised) by the lemmatizer of UnekoHizkuntza
// (Basque for 1069, Spanish otherwise); each spelling's analyses are followed by "EDL/" and
// that spelling. Two lemmatizer calls in all. A missing library raises its run-time error; a
// lemmatizer result of counted length 0 raises the invalid-argument run-time error 5.
platform::Text LemakLortu(const platform::Text& word);

// Returns the entry text of `lemma` (lemmatizer notation) in the direction of UnekoHizkuntza
// ("1" for Basque, "2" otherwise), or the empty text when it is absent or when any run-time
// error happens on the way.
platform::Text HitzarenItzulpena(const platform::Text& lemma);

// Returns the entry text of `lemma` in `direction` ("1" or "2"): the second TAB-separated field
// of its entry record; the empty text when the lemma is absent. A record without TAB raises the
// run-time error 9 (subscript out of range).
platform::Text ItzulpenaNorantzan(const platform::Text& lemma, const platform::Text& direction);

// Loads the Basque, then the Spanish network file of the add-in folder; for each that does not
// load, shows its message box and goes on.
void LematizatzaileakKargatu();

// Releases the Basque, then the Spanish lemmatizer; for each that does not release, shows its
// message box and goes on.
void LematizatzaileakAskatu();

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_LOOKUP_PROCEDURES_H_
