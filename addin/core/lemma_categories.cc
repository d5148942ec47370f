// The lemma and category aggregation.
#include "addin/core/lemma_categories.h"

#include <cstdint>
#include <vector>

#include "addin/core/addin_errors.h"
#include "addin/core/category_tables.h"
#include "addin/core/languages.h"
#include "addin/core/list_helpers.h"
#include "addin/core/module_state.h"
#include "addin/core/text_cuts.h"

namespace addin {

using platform::Text;

namespace {

// An item is kept only when no item already kept matches it as a wildcard pattern, so "IZE/a*"
// absorbs a later "IZE/ab" and exact repeats fall away.
std::vector<Text> distinct_items_longest_first(std::u16string_view analysis_list) {
  std::vector<Text> distinct;
  for (const Text& item : cut(analysis_list, u",")) ZerrendanGehitu(item, distinct);
  // LuzeeneraOrdenatu raises subscript out of range for n below 1, so an empty list must return
  // before the sort.
  if (distinct.empty()) return distinct;
  // The sort takes an int16_t count; past 32767 the cast would wrap, so this raises overflow
  // instead.
  if (distinct.size() > INT16_MAX) raise(kOverflow);
  return LuzeeneraOrdenatu(distinct, static_cast<int16_t>(distinct.size()));
}

}  // namespace

platform::Dictionary aggregate_lemma_categories(std::u16string_view analysis_list,
                                                const platform::Dictionary* category_table) {
  platform::Dictionary lemma_categories;
  for (const Text& item : distinct_items_longest_first(analysis_list)) {
    const std::vector<Text> parts = cut(item, u"/");
    // Parts after the lemma are ignored: "IZE/etxe/x" gives lemma "etxe" with tag "IZE".
    if (parts.size() < 2) continue;
    const Text& tag = parts[0];
    const Text& lemma = parts[1];
    const Text label = category_table != nullptr ? category_table->Item(tag) : Text();
    const Text value = lemma_categories.Item(lemma);
    // "XXX/b" then "IZE/b" gives "iz.", because the missing tag's empty label is replaced;
    // "ADB/on" then "ADJ/on" gives "adb.#izond.".
    lemma_categories.SetItem(lemma, value.empty() ? label : value + u"#" + label);
  }
  return lemma_categories;
}

platform::Dictionary aggregate_lemma_categories(std::u16string_view analysis_list) {
  // Any other language id, or tables that are not loaded, leaves this null, and every label is
  // then empty.
  const platform::Dictionary* table = nullptr;
  if (EuskaraDa(UnekoHizkuntza)) {
    table = KategoriaTaulak().Eus();
  } else if (GaztelaniaDa(UnekoHizkuntza)) {
    table = KategoriaTaulak().Gaz();
  }
  return aggregate_lemma_categories(analysis_list, table);
}

}  // namespace addin
