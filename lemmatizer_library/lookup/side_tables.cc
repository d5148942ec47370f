// The side tables of the lookup, extended whenever the label table has grown.
#include "lemmatizer_library/lookup/side_tables.h"

#include <algorithm>
#include <cstdint>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/fat_str.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {

SideTables lookup_side_tables = {nullptr, nullptr, nullptr, nullptr, 0, 0};

namespace {

template <typename T>
T* grown(T* items, std::size_t count) {
  void* block = count > SIZE_MAX / sizeof(T) ? nullptr : reallocate(items, sizeof(T) * count);
  if (block == nullptr) report_out_of_memory("MAKE_LOOKUP_TABLES");
  return static_cast<T*>(block);
}

// The upper-side name of the label `id`, or null for EPSILON.
const FatChar* upper_name(LabelId id) {
  const LabelId upper = LABEL_UPPER_ID(id);
  return upper == EPSILON ? nullptr : id_to_label(upper)->data.atomic->name;
}

}  // namespace

void MAKE_LOOKUP_TABLES() {
  const std::int32_t count = label_count();
  if (count <= lookup_side_tables.count) return;
  // Each array is kept as soon as it has grown, so a failure on a later one leaves them all
  // valid for the labels already covered.
  SideTables& tables = lookup_side_tables;
  const auto labels = static_cast<std::size_t>(count);
  tables.upper_of = grown(tables.upper_of, labels);
  tables.lower_of = grown(tables.lower_of, labels);
  tables.upper_text = grown(tables.upper_text, labels);
  std::size_t text_length = tables.text_length;
  for (std::int32_t id = tables.count; id < count; ++id) {
    const FatChar* name = upper_name(static_cast<LabelId>(id));
    if (name != nullptr) text_length += static_cast<std::size_t>(FAT_STR_LENGTH(name));
  }
  // At least one byte, so that an empty pool is not taken for a failed allocation.
  tables.text_bytes = grown(tables.text_bytes, std::max<std::size_t>(text_length, 1));
  for (std::int32_t id = tables.count; id < count; ++id) {
    tables.upper_of[id] = LABEL_UPPER_ID(static_cast<LabelId>(id));
    tables.lower_of[id] = LABEL_LOWER_ID(static_cast<LabelId>(id));
    const FatChar* name = upper_name(static_cast<LabelId>(id));
    const std::int32_t length = name != nullptr ? FAT_STR_LENGTH(name) : 0;
    tables.upper_text[id] = {static_cast<std::uint32_t>(tables.text_length),
                             static_cast<std::uint32_t>(length)};
    for (std::int32_t c = 0; c < length; ++c) {
      tables.text_bytes[tables.text_length++] = static_cast<char>(name[c]);
    }
  }
  tables.count = count;
}

}  // namespace fst
