// Loading and releasing everything the lookups need: the two lemmatizers, the dictionary index
// library and the category tables.
#ifndef ZZ_ADDIN_CONNECTION_LOAD_EVERYTHING_H_
#define ZZ_ADDIN_CONNECTION_LOAD_EVERYTHING_H_

#include <string_view>

namespace addin {

inline constexpr std::u16string_view kLoadingStatusText =
    u"Itxaron Trobisk ZA/NO Hiztegia memorian kargatu arte...";

// Shows kLoadingStatusText in WordAplikazioa's status bar, loads the Basque then the Spanish
// lemmatizer, the dictionary index library and the two category tables, and clears the status
// bar. No trap: a failing step raises its error, and the later steps (the clearing included)
// do not run.
void DenaKargatu();

// Releases the Basque then the Spanish lemmatizer and the dictionary index library, and drops
// the category tables. No trap: a failing step raises its error and ends the release there.
void DenaAskatu();

// Closes those of the add-in's windows that are open: the dictionary window, the web window and
// the About window, in this order. A window never opened is not created for this.
void LeihoakItxi();

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_LOAD_EVERYTHING_H_
