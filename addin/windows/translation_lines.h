// The lines of the dictionary window's translation list for the stored sense texts of one lemma
// and category: each field and item on a line of its own with a fixed indent, and separator
// lines between blocks and between sense texts.
#ifndef ZZ_ADDIN_WINDOWS_TRANSLATION_LINES_H_
#define ZZ_ADDIN_WINDOWS_TRANSLATION_LINES_H_

#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace addin {

struct TranslationLine {
  platform::Text text;
  bool separator = false;  // a separator line, which is not measured for the list's width
};

// What follows a line when its width is measured for the list's horizontal extent.
inline constexpr std::u16string_view kMeasuredLineTail = u"       ";

// Returns the lines of `stored`: sense texts joined by "<A>" or "<H>" (the "<H>" in upper case
// only). For each sense text, its AEO and AMS fields unindented, then for each block its
// KM_EO1 and KM_MS1 fields after three spaces, every item (also an empty one) after six, and
// its LAT, KM_EO2 and KM_MS2 fields after three; empty fields are left out and inline marks
// stay. Three spaces and 116 "-" stand between two blocks of a sense text, 116 "-" between two
// sense texts. The empty text gives no lines.
std::vector<TranslationLine> translation_lines(std::u16string_view stored);

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_TRANSLATION_LINES_H_
