// Fuzz target of the category table writer's source reading, from the input file's encoding to
// the table written: a source that the writer accepts is written as both tables of an add-in
// folder and loaded by the add-in; then both tables hold every tag of the source with the
// label of its first record (the text after the tag's TAB, up to a further TAB).
//
// Input layout: byte 0 bit 0 the encoding (support/source_text.h); the rest is the source.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "addin/core/category_tables.h"
#include "addin/core/module_state.h"
#include "fuzz/support/check.h"
#include "fuzz/support/input_bytes.h"
#include "fuzz/support/source_text.h"
#include "fuzz/support/temporary_folder.h"
#include "platform/errors/runtime_error.h"
#include "tools/category_tables/category_table_writer.h"

namespace {

// The label of each tag of `records`, from the first record of the tag.
std::map<platform::Text, platform::Text> first_labels(const std::vector<std::string>& records) {
  std::map<platform::Text, platform::Text> labels;
  for (const std::string& record : records) {
    const std::size_t tab = record.find('\t');
    const std::size_t end = record.find('\t', tab + 1);
    labels.emplace(platform::from_ansi(std::string_view(record).substr(0, tab)),
                   platform::from_ansi(std::string_view(record).substr(tab + 1, end - tab - 1)));
  }
  return labels;
}

void require_labels(const platform::Dictionary* table,
                    const std::map<platform::Text, platform::Text>& labels) {
  fuzzing::require(table != nullptr, "a table is missing");
  fuzzing::require(table->Count() == static_cast<int32_t>(labels.size()),
                   "a table holds another number of tags than its source");
  for (const auto& [tag, label] : labels) {
    fuzzing::require(table->Exists(tag), "a tag of the source is missing");
    fuzzing::require(table->Item(tag) == label, "a tag reads another label");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::InputBytes input(data, size);
  const uint8_t encoding = input.byte();
  const std::optional<std::string> source = fuzzing::source_text(input.rest(), encoding);
  if (!source) return 0;
  std::vector<std::string> records;
  std::string table;
  try {
    records = category_tables::records_from_lines(*source);
    table = category_tables::encode_table(records);
  } catch (const std::invalid_argument&) {
    return 0;
  }
  const std::filesystem::path& folder = fuzzing::temporary_folder("category_source_fuzz");
  fuzzing::require(fuzzing::write_file(folder / "EUKat03.txt", table) &&
                       fuzzing::write_file(folder / "ESKat03.txt", table),
                   "the tables are not written");
  addin::AddInKarpeta = platform::from_utf8(folder.string());
  addin::TrbKatBatKlasea tables;
  try {
    tables.Kargatu();
  } catch (const platform::RuntimeError&) {
    fuzzing::require(false, "the add-in refuses a table that the writer wrote");
  }
  const std::map<platform::Text, platform::Text> labels = first_labels(records);
  require_labels(tables.Eus(), labels);
  require_labels(tables.Gaz(), labels);
  tables.Deskargatu();
  return 0;
}
