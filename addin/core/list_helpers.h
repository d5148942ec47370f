// Small list procedures shared by the popup and the dictionary window: the longest-first sort,
// the wildcard membership test and the adding of new elements, and the word test.
#ifndef ZZ_ADDIN_CORE_LIST_HELPERS_H_
#define ZZ_ADDIN_CORE_LIST_HELPERS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace addin {

// Returns the first `n` of `items` ordered by decreasing length; items of equal length keep
// their order and empty items come last. Items at positions n and beyond are ignored.
// Requires 1 <= n; raises the run-time error 9 (subscript out of range) when `items` holds
// fewer than n texts.
std::vector<platform::Text> LuzeeneraOrdenatu(const std::vector<platform::Text>& items, int16_t n);

// Returns whether `text` matches one of the elements of `list`, each taken as a wildcard
// pattern with binary comparison. An empty list holds nothing.
bool ZerrendanDago(std::u16string_view text, const std::vector<platform::Text>& list);

// Appends `text` to `list` unless ZerrendanDago(text, list).
void ZerrendanGehitu(std::u16string_view text, std::vector<platform::Text>& list);

// Returns whether `text` counts as a word: more than one character, or a single ASCII letter.
bool HitzaDa(std::u16string_view text);

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_LIST_HELPERS_H_
