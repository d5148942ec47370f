// The lemma and category aggregation shared by the popup and the dictionary window: the
// analysis list of a word becomes the lemma category map, from each lemma (lemmatizer notation)
// to the dictionary category labels of its analyses joined by "#", its keys in the order of
// the lemmas' first appearance in the longest-first list of distinct analysis items.
#ifndef ZZ_ADDIN_CORE_LEMMA_CATEGORIES_H_
#define ZZ_ADDIN_CORE_LEMMA_CATEGORIES_H_

#include <string_view>

#include "platform/scripting/dictionary.h"

namespace addin {

// Returns the lemma category map of `analysis_list` (items "tag/lemma" joined by ","), each tag
// read through `category_table` (no table: every label is empty). The distinct items (a later
// item that matches an earlier one as a wildcard pattern is dropped) are taken longest first,
// equal lengths in their order; an item without "/" adds nothing. A lemma's first label is its
// value; each later label is appended after "#", while the value is still empty the next label
// replaces it. Raises the run-time error 6 (overflow) for more than 32767 distinct items.
platform::Dictionary aggregate_lemma_categories(std::u16string_view analysis_list,
                                                const platform::Dictionary* category_table);

// As above, with the category table of UnekoHizkuntza: the Basque table for Basque, the Spanish
// table for a Spanish id, none for any other id or while the tables are not loaded.
platform::Dictionary aggregate_lemma_categories(std::u16string_view analysis_list);

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_LEMMA_CATEGORIES_H_
