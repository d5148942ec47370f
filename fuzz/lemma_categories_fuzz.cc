// Fuzz target of the reading of a lemmatizer's answer: an analysis list aggregated into the
// lemma category map through a category table, and the sense selection over the map's values.
// Every key of the map is the lemma of an item of the list; every label of a value is a label
// of the table or empty (when no label holds "#"), and without a table every value is empty; the
// empty sense label applies exactly to the lemmas with a non-empty value.
//
// Input layout: the category table up to the first 0 byte, lines "tag TAB label" (the first
// line of a tag wins, a line without TAB is skipped); the rest is the analysis list. Both are
// Windows-1252.
#include <algorithm>
#include <cstdint>
#include <set>

#include "addin/core/lemma_categories.h"
#include "addin/core/sense_selection.h"
#include "fuzz/support/check.h"
#include "fuzz/support/input_bytes.h"
#include "platform/errors/runtime_error.h"

namespace {

platform::Dictionary read_table(std::string_view text, std::set<platform::Text>* labels) {
  platform::Dictionary table;
  fuzzing::InputBytes lines(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  while (!lines.rest().empty()) {
    const std::string_view line = lines.piece_until('\n');
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    const platform::Text tag = platform::from_ansi(line.substr(0, tab));
    if (table.Exists(tag)) continue;
    const platform::Text label = platform::from_ansi(line.substr(tab + 1));
    table.Add(tag, label);
    labels->insert(label);
  }
  return table;
}

// The lemmas of the items of `list`: the text between the first "/" and the next one.
std::set<platform::Text> lemmas_of(const platform::Text& list) {
  std::set<platform::Text> lemmas;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(list.find(u',', start), list.size());
    const std::u16string_view item = std::u16string_view(list).substr(start, end - start);
    const std::size_t slash = item.find(u'/');
    if (slash != std::u16string_view::npos) {
      lemmas.emplace(item.substr(slash + 1, item.find(u'/', slash + 1) - slash - 1));
    }
    if (end == list.size()) break;
    start = end + 1;
  }
  return lemmas;
}

bool labels_hold_mark(const std::set<platform::Text>& labels) {
  return std::any_of(labels.begin(), labels.end(),
                     [](const platform::Text& label) { return label.find(u'#') != label.npos; });
}

void check_map(const platform::Dictionary& map, const std::set<platform::Text>& lemmas,
               const std::set<platform::Text>& labels, bool with_table) {
  for (const platform::Text& lemma : map.Keys()) {
    fuzzing::require(lemmas.count(lemma) != 0, "a key that is no lemma of the list");
    const platform::Text value = map.Item(lemma);
    fuzzing::require(with_table || value.empty(), "a label without a table");
    std::size_t start = 0;
    // A label that holds "#" itself cannot be told from two labels in a value.
    for (bool cut = !labels_hold_mark(labels); cut;) {
      const std::size_t end = std::min(value.find(u'#', start), value.size());
      const platform::Text label = value.substr(start, end - start);
      fuzzing::require(label.empty() || labels.count(label) != 0, "a label that the table lacks");
      cut = end != value.size();
      start = end + 1;
    }
    fuzzing::require(addin::sense_applies(u"", value) == !value.empty(),
                     "the empty sense label applies otherwise than to a lemma with labels");
    addin::sense_applies(lemma, value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::InputBytes input(data, size);
  std::set<platform::Text> labels;
  const platform::Dictionary table = read_table(input.piece_until('\0'), &labels);
  const platform::Text list = platform::from_ansi(input.rest());
  const std::set<platform::Text> lemmas = lemmas_of(list);
  try {
    check_map(addin::aggregate_lemma_categories(list, &table), lemmas, labels, true);
    check_map(addin::aggregate_lemma_categories(list, nullptr), lemmas, labels, false);
  } catch (const platform::RuntimeError&) {
    // More distinct items than a list of the platform holds.
  }
  return 0;
}
