// The category tooltip of the dictionary window: a category label with the dictionary's
// category abbreviations written out.
#ifndef ZZ_ADDIN_WINDOWS_CATEGORY_TOOLTIP_H_
#define ZZ_ADDIN_WINDOWS_CATEGORY_TOOLTIP_H_

#include "platform/text/text.h"

namespace addin {

// Returns `label` with its abbreviations replaced, every occurrence, case counting, one
// abbreviation after the other in the dictionary's fixed order, so that a later one also sees
// what an earlier one wrote ("iz." gives "izena"). The last five ("adj.", "det.", "f.",
// "interj.", "m.") are written out in Basque for a Basque word, else in Spanish.
platform::Text category_tooltip(const platform::Text& label, bool basque_word);

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_CATEGORY_TOOLTIP_H_
