// Preparing and walking the first network of a lookup record.
#include "lemmatizer_library/lookup/apply_network.h"

#include "lemmatizer_library/lookup/arc_table_builder.h"
#include "lemmatizer_library/lookup/side_tables.h"
#include "lemmatizer_library/lookup/walk_compacted.h"
#include "lemmatizer_library/lookup/walk_table.h"

namespace fst {
namespace {

const NETWORK* prepared_network = nullptr;

// Decided by how the network holds its arcs, not by its flags, which come from the file.
bool is_compacted(const NETWORK* network) { return network->arc_storage == kArcBlock; }

}  // namespace

void INITIALIZE_FOR_LOOKUP(NETWORK* network) {
  if (network == prepared_network) return;
  prepared_network = nullptr;
  MAKE_LOOKUP_TABLES();
  if (is_compacted(network)) {
    PREPARE_COMPACTED(network);
  } else if (network->arc_table == nullptr) {
    network->arc_table = MAKE_ARC_TABLE(network);
  }
  prepared_network = network;
}

void FORGET_PREPARED_NETWORK() { prepared_network = nullptr; }

std::int32_t APPLY_LOWER_INPUT(LabelId* input, NETWORK* network, RESULT_CALLBACK callback) {
  INITIALIZE_FOR_LOOKUP(network);
  begin_lookup(callback);
  if (callback == nullptr) return 0;
  if (is_compacted(network)) {
    WALK_COMPACTED_NET(input);
  } else {
    WALK_STANDARD_NET(network->arc_table, input);
  }
  return RESULT_COUNT();
}

}  // namespace fst
