// Making lookup records from the networks of a file, and releasing them.
#include "lemmatizer_library/lookup/lookup_record.h"

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/release.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/lookup/apply_network.h"
#include "lemmatizer_library/lookup/blocking_symbols.h"
#include "lemmatizer_library/lookup/parse_trie_builder.h"
#include "lemmatizer_library/lookup/parse_word.h"
#include "lemmatizer_library/lookup/range_map.h"
#include "lemmatizer_library/reader/network_format.h"
#include "lemmatizer_library/reader/network_reader.h"

namespace fst {
namespace {

// An empty vector counts as no network, so BUILD_LOOKUP_RECORD gives it back and returns null.
bool every_position_holds_a_network(const NV* networks) {
  if (networks->count <= 0) return false;
  for (std::int32_t k = 0; k < networks->count; ++k) {
    if (networks->items[k] == nullptr) return false;
  }
  return true;
}

// Gives back networks that were never part of a record, one cell at a time: a reset of the
// state and arc heaps would also give up those of files loaded before.
void give_back(NV* networks) {
  for (std::int32_t k = 0; k < networks->count; ++k) free_network(networks->items[k]);
  free_nv(networks);
}

// Runs before anything is built, so a refused network leaves no range map or trie behind; the
// word-coded test reads the block's first byte only when the block is not empty.
void refuse_unwalkable(const NETWORK* net) {
  if (net->arc_storage == kTransitionTable) {
    report_fatal("Cannot look up a tabular network", "MAKE_LOOKUP_RECORD", 0);
  }
  if (net->arc_storage == kArcBlock && net->block_length > 0 &&
      net->states.block[0] == network_format::kWordCodedBlock) {
    report_fatal("Word-coded arc blocks are not supported", "MAKE_LOOKUP_RECORD",
                 network_format::kWordCodedBlock);
  }
}

// Starts at 1 because only the first network is walked; at the first further network that is not
// vectorized it stops, keeping the maps already made, so later vectorized networks get none.
void make_range_maps(NV* networks) {
  for (std::int32_t k = 1; k < networks->count; ++k) {
    NETWORK* network = networks->items[k];
    if (!is_vectorized(network)) {
      io_print(stderr, "WARNING: Transducer %d not vectorized, ", k);
      io_print(stderr, " needs :VECTORIZE-N 1 property\n");
      return;
    }
    GET_RANGE_MAP(network, Side::kLower);
  }
}

// The lower trie comes from the last network of the vector, which is the first network itself when
// the file holds one; both tries are stored on their networks and the record only copies the
// pointers.
LOOKUP_RECORD* build(NV* networks) {
  NETWORK* net = networks->items[0];
  refuse_unwalkable(net);
  make_range_maps(networks);
  NETWORK* lower_owner = networks->items[networks->count - 1];
  net->upper_trie = MAKE_PARSE_TRIE(net->labels, Side::kUpper);
  lower_owner->lower_trie = MAKE_PARSE_TRIE(lower_owner->labels, Side::kLower);
  ADD_LOOKUP_SYMBOLS(net->upper_trie);
  ADD_LOOKUP_SYMBOLS(lower_owner->lower_trie);
  SET_BLOCKING_SYMBOLS(net);
  auto* record =
      static_cast<LOOKUP_RECORD*>(allocate_or_fatal(sizeof(LOOKUP_RECORD), "MAKE_LOOKUP_RECORD"));
  record->upper_trie = net->upper_trie;
  record->lower_trie = lower_owner->lower_trie;
  // After the first network is taken out, a count of 0 means the file held only it, so the empty
  // vector is freed and `others` stays null.
  record->net = nv_extract(networks, 0);
  if (networks->count > 0) {
    record->others = networks;
  } else {
    record->others = nullptr;
    free_nv(networks);
  }
  return record;
}

}  // namespace

LOOKUP_RECORD* BUILD_LOOKUP_RECORD(NV* networks) {
  if (networks == nullptr) return nullptr;
  if (!every_position_holds_a_network(networks)) {
    give_back(networks);
    return nullptr;
  }
  // Whatever step throws, the networks are given back and the exception goes on, so no half-made
  // record is returned.
  try {
    return build(networks);
  } catch (...) {
    give_back(networks);
    throw;
  }
}

// The file is closed exactly once on either path; a failed read is rethrown after the close.
LOOKUP_RECORD* MAKE_LOOKUP_RECORD(std::FILE* file) {
  NV* networks = nullptr;
  try {
    networks = READ_NETWORK_FILE(file);
  } catch (...) {
    std::fclose(file);
    throw;
  }
  std::fclose(file);
  return BUILD_LOOKUP_RECORD(networks);
}

LabelId* PARSE_LOWER_WORD(const LOOKUP_RECORD* record, const char* word) {
  return PARSE_WORD(word, record->lower_trie);
}

void FREE_LOOKUP_RECORD(LOOKUP_RECORD* record) {
  if (record == nullptr) return;
  // Done before the release, so the lookup holds no prepared network that points into freed cells.
  FORGET_PREPARED_NETWORK();
  release_loaded_file(record->net, record->others);
  release(record);
}

}  // namespace fst
