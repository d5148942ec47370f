// Cutting and replacing helpers for the add-in's texts, with the platform's rules: a cut of the
// empty text yields no pieces, a cut of any other text yields one piece more than the text
// holds separators, and replacements go once from left to right over the original text.
#ifndef ZZ_ADDIN_CORE_TEXT_CUTS_H_
#define ZZ_ADDIN_CORE_TEXT_CUTS_H_

#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace addin {

// Returns the pieces of `text` between the occurrences of `separator` (exact character codes).
// Requires a non-empty separator.
std::vector<platform::Text> cut(std::u16string_view text, std::u16string_view separator);

// As cut, but `separator` is found without regard to letter case.
std::vector<platform::Text> cut_ignoring_case(std::u16string_view text,
                                              std::u16string_view separator);

// Returns `text` with every occurrence of `from` replaced by `to` (exact character codes).
// Requires a non-empty `from`.
platform::Text replace_all(std::u16string_view text, std::u16string_view from,
                           std::u16string_view to);

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_TEXT_CUTS_H_
