// The side tables of the lookup, extended whenever the label table has grown.
#include "lookup/side_tables.h"

#include "engine/diagnostics.h"
#include "engine/memory.h"

namespace fst {
namespace {

SideTables tables = {nullptr, nullptr, 0};

LabelId* grown(LabelId* items, std::int32_t count) {
  void* block = reallocate(items, sizeof(LabelId) * static_cast<std::size_t>(count));
  if (block == nullptr) report_out_of_memory("MAKE_LOOKUP_TABLES");
  return static_cast<LabelId*>(block);
}

}  // namespace

void MAKE_LOOKUP_TABLES() {
  const std::int32_t count = label_count();
  if (count <= tables.count) return;
  // Each array is kept as soon as it has grown, so a failure on the second leaves both valid
  // for the labels already covered.
  tables.upper_of = grown(tables.upper_of, count);
  tables.lower_of = grown(tables.lower_of, count);
  for (std::int32_t id = tables.count; id < count; ++id) {
    tables.upper_of[id] = LABEL_UPPER_ID(static_cast<LabelId>(id));
    tables.lower_of[id] = LABEL_LOWER_ID(static_cast<LabelId>(id));
  }
  tables.count = count;
}

const SideTables& side_tables() { return tables; }

}  // namespace fst
