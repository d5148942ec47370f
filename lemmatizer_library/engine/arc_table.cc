// Giving back arc tables.
#include "lemmatizer_library/engine/arc_table.h"

namespace fst {

void free_arc_table(ARC_TABLE* table) { delete table; }

}  // namespace fst
