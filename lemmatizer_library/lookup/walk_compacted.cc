// Depth-first walk of byte-coded arc blocks, decoding each arc only when it is reached.
#include "lemmatizer_library/lookup/walk_compacted.h"

#include <cstdio>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/lookup/arc_block.h"
#include "lemmatizer_library/lookup/arc_table_builder.h"
#include "lemmatizer_library/lookup/lookup_state.h"
#include "lemmatizer_library/lookup/side_tables.h"
#include "lemmatizer_library/lookup/walk_table.h"
#include "lemmatizer_library/reader/network_format.h"

namespace fst {
namespace {

using network_format::kLargestByteCodedBlock;
using network_format::kUnsupportedBlock;

// State of the one network last given to PREPARE_COMPACTED, read by every walk. Preparing another
// network overwrites it, so a walk uses whichever network was prepared last.
struct CompactedState {
  ByteCodedBlock block{nullptr, 0, 0};
  std::uint32_t start = 0;
  const LabelId* arc_labels = nullptr;
  std::uint32_t arc_label_count = 0;
  int type = 0;
  bool names_matter = false;
  bool start_final = false;
  const ARC_TABLE* table = nullptr;  // the block laid out as a table, or null: walk the bytes
};

CompactedState compacted;

// The symbol at input[0] stands before the star: zero occurrences, then one or more in star
// mode with the star's place holding the symbol.
bool expand_star(LabelId* input, std::uint32_t state_position, LabelId* path_end, bool final) {
  // When no further star expansion may be opened, false stops the whole lookup.
  if (!enter_star_expansion()) return false;
  // Zero occurrences: skip both the symbol and the star.
  bool go_on = WALK_COMPACTED(input + 2, state_position, path_end, false, final);
  if (go_on) {
    // The star's slot takes the symbol, so the walk from input + 1 sees that symbol at its head.
    // It is put back afterwards so that the caller's input is unchanged once the walk returns.
    input[1] = input[0];
    go_on = WALK_COMPACTED(input + 1, state_position, path_end, true, final);
    input[1] = STAR_SYMBOL;
  }
  leave_star_expansion();
  return go_on;
}

}  // namespace

void PREPARE_COMPACTED(NETWORK* network) {
  const std::uint8_t* block = network->states.block;
  // A negative length counts as 0 and so becomes the fatal empty-block case.
  const std::uint32_t length =
      network->block_length > 0 ? static_cast<std::uint32_t>(network->block_length) : 0;
  if (block == nullptr || length == 0) {
    report_fatal("Empty arc block", "INIT_COMPACT_NET_GLOBALS", 0);
  }
  const int type = block[0];
  // Anything above the byte-coded types other than the unsupported one is fatal. The unsupported
  // type is kept so that WALK_COMPACTED_NET can refuse it when the walk is asked for.
  if (type > kLargestByteCodedBlock && type != kUnsupportedBlock) {
    report_fatal("Bad first byte", "INIT_COMPACT_NET_GLOBALS", type);
  }
  compacted.type = type;
  compacted.block = ByteCodedBlock(block, length, type <= kLargestByteCodedBlock ? type : 0);
  // A start outside the block reads as a state without arcs.
  const auto start = reinterpret_cast<std::uintptr_t>(network->start.position) -
                     reinterpret_cast<std::uintptr_t>(block);
  compacted.start = start < length ? static_cast<std::uint32_t>(start) : length;
  const ALPHABET* labels = network->arc_labels;
  compacted.arc_labels = labels != nullptr ? labels->items : nullptr;
  compacted.arc_label_count =
      labels != nullptr && labels->len > 0 ? static_cast<std::uint32_t>(labels->len) : 0;
  compacted.names_matter = (network->flags & kNetNamesMatter) != 0;
  compacted.start_final = (network->flags & kNetStartFinal) != 0;
  // The table is built once and stored on the network, so preparing the same network again reuses
  // it.
  if (type <= kLargestByteCodedBlock && network->arc_table == nullptr) {
    network->arc_table = MAKE_COMPACTED_ARC_TABLE(network, type);
  }
  compacted.table = network->arc_table;
}

void WALK_COMPACTED_NET(LabelId* input) {
  if (compacted.type == kUnsupportedBlock) {
    io_print(stdout, "Sorry.  That kind of compression isn't supported by this lookup.\n");
    return;
  }
  if (compacted.table != nullptr) {
    WALK_COMPACTED_TABLE(compacted.table, input);
  } else {
    // The byte walk runs only when no table could be made. It starts with an empty path and
    // outside star mode.
    WALK_COMPACTED(input, compacted.start, PATH_START(), false, compacted.start_final);
  }
}

bool WALK_COMPACTED(LabelId* input, std::uint32_t state_position, LabelId* path_end, bool star_mode,
                    bool final) {
  if (!path_within_limit(path_end)) return false;
  const ByteCodedBlock& block = compacted.block;
  std::uint32_t position = state_position;
  bool readable = true;
  // With names_matter, each state begins with a number that is skipped. If that number can't be
  // read, no arcs are read, but a final state still delivers at the end of the input.
  if (compacted.names_matter) readable = block.skip_number(&position);
  const LabelId x = *input;
  if (x == kNoLabel) {
    if (final) deliver_path(path_end);
  } else if (input[1] == STAR_SYMBOL) {
    // The expansion replaces this call's own arc scan; both branches rescan this same state.
    return expand_star(input, state_position, path_end, final);
  }
  while (readable) {
    // Each arc costs one visit before it is decoded, so a cut-off state still counts the arcs it
    // read.
    if (!visit_arcs(1)) return false;
    ArcLabelField field;
    std::uint32_t destination;
    // An arc that can't be decoded ends only this state's reading. The walk of the other states
    // goes on.
    if (!block.read_label_field(&position, &field) ||
        field.label_index >= compacted.arc_label_count ||
        !block.read_destination(&position, &destination)) {
      return true;
    }
    const LabelId label = compacted.arc_labels[field.label_index];
    const LabelId lower = lower_of(label);
    const bool to_final = field.destination_final;
    if (lower == EPSILON) {
      *path_end = label;
      // Unlike the standard rules, an EPSILON arc is taken in star mode whatever its upper side.
      if (!WALK_COMPACTED(input, destination, path_end + 1, star_mode, to_final)) return false;
    } else if (x != kNoLabel &&
               (lower == x || (x == wildcard_id() && !is_blocking(upper_of(label))))) {
      *path_end = label;
      // In star mode the same symbol is tried again first (more occurrences), and only then is the
      // walk moved past it.
      if (star_mode && !WALK_COMPACTED(input, destination, path_end + 1, true, to_final)) {
        return false;
      }
      if (!WALK_COMPACTED(input + 1, destination, path_end + 1, false, to_final)) return false;
    }
    // The last-arc flag is the only thing that ends a well-formed state's list of arcs.
    readable = !field.last_arc;
  }
  return true;
}

}  // namespace fst
