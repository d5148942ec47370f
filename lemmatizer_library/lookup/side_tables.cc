// The side tables of the lookup, extended whenever the label table has grown.
#include "lemmatizer_library/lookup/side_tables.h"

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"

namespace fst {

SideTables lookup_side_tables = {nullptr, nullptr, 0};

namespace {

LabelId* grown(LabelId* items, std::int32_t count) {
  void* block = reallocate(items, sizeof(LabelId) * static_cast<std::size_t>(count));
  if (block == nullptr) report_out_of_memory("MAKE_LOOKUP_TABLES");
  return static_cast<LabelId*>(block);
}

}  // namespace

void MAKE_LOOKUP_TABLES() {
  const std::int32_t count = label_count();
  if (count <= lookup_side_tables.count) return;
  // Each array is kept as soon as it has grown, so a failure on the second leaves both valid
  // for the labels already covered.
  lookup_side_tables.upper_of = grown(lookup_side_tables.upper_of, count);
  lookup_side_tables.lower_of = grown(lookup_side_tables.lower_of, count);
  for (std::int32_t id = lookup_side_tables.count; id < count; ++id) {
    lookup_side_tables.upper_of[id] = LABEL_UPPER_ID(static_cast<LabelId>(id));
    lookup_side_tables.lower_of[id] = LABEL_LOWER_ID(static_cast<LabelId>(id));
  }
  lookup_side_tables.count = count;
}

}  // namespace fst
