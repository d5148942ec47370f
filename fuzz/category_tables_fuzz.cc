// Fuzz target of the category tables as the add-in loads and uses them: both files of the
// add-in folder loaded into KategoriaTaulak, each loading ending normally or with a run-time
// error; then, through the table of each language, every tag read by its own key, and an
// analysis list of one item a tag aggregated: the lemma of each item gets its tag's label.
//
// Input layout: bytes 0-1 the length of the Basque file, little-endian (cut to what follows);
// the Basque file; the rest is the Spanish file.
#include <cstdint>
#include <string>

#include "addin/core/category_tables.h"
#include "addin/core/lemma_categories.h"
#include "addin/core/module_state.h"
#include "fuzz/support/check.h"
#include "fuzz/support/input_bytes.h"
#include "fuzz/support/temporary_folder.h"
#include "platform/errors/runtime_error.h"

namespace {

constexpr int32_t kBasque = 1069;
constexpr int32_t kSpanish = 3082;

// Characters that the analysis list or the list of distinct items would read as more than a
// tag's own letters.
constexpr std::u16string_view kListSyntax = u",/*?#[";

void use_table(const platform::Dictionary* table, int32_t language) {
  fuzzing::require(table != nullptr, "a table is missing after the load");
  platform::Text list;
  std::vector<std::pair<platform::Text, platform::Text>> expected;
  for (const platform::Text& tag : table->Keys()) {
    fuzzing::require(table->Exists(tag), "a key of the table is not in it");
    const platform::Text label = table->Item(tag);
    if (tag.find_first_of(kListSyntax) != platform::Text::npos) continue;
    const platform::Text lemma = u"l" + platform::from_utf8(std::to_string(expected.size())) + u"l";
    list += (list.empty() ? u"" : u",") + tag + u"/" + lemma;
    expected.emplace_back(lemma, label);
  }
  addin::UnekoHizkuntza = language;
  try {
    const platform::Dictionary map = addin::aggregate_lemma_categories(list);
    for (const auto& [lemma, label] : expected) {
      fuzzing::require(map.Item(lemma) == label, "a lemma does not get its tag's label");
    }
  } catch (const platform::RuntimeError&) {
    // More distinct items than a list of the platform holds.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::InputBytes input(data, size);
  const std::size_t basque_length = input.int16();
  const std::string_view basque = input.piece(basque_length);
  const std::filesystem::path& folder = fuzzing::temporary_folder("category_tables_fuzz");
  if (!fuzzing::write_file(folder / "EUKat03.txt", basque) ||
      !fuzzing::write_file(folder / "ESKat03.txt", input.rest())) {
    return 0;
  }
  addin::AddInKarpeta = platform::from_utf8(folder.string());
  addin::TrbKatBatKlasea& tables = addin::KategoriaTaulak();
  try {
    tables.Kargatu();
  } catch (const platform::RuntimeError&) {
  }
  fuzzing::require(tables.Kargatuak(), "the tables do not exist after a load");
  use_table(tables.Eus(), kBasque);
  use_table(tables.Gaz(), kSpanish);
  tables.Deskargatu();
  return 0;
}
