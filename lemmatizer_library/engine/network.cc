// Networks, states and arcs: their creation, the flag rules of add_arc, and the sigma.
#include "lemmatizer_library/engine/network.h"

#include <cstring>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/state_labels.h"

namespace fst {

// Zeroing the whole cell starts every pointer null, every count at 0 and arc storage at
// kStateCells, the enum's zero value. Only arity is then set, to 1.
NETWORK* MAKE_NETWORK() {
  auto* network = static_cast<NETWORK*>(cell_alloc(engine_heaps().networks));
  std::memset(network, 0, sizeof(NETWORK));
  network->arity = 1;
  return network;
}

// The start state has no arcs, so make_state marks it deterministic; nothing marks it final.
NETWORK* make_empty_network() {
  NETWORK* network = MAKE_NETWORK();
  network->start.state = make_state(nullptr, network);
  network->flags = kNetDeterministic | kNetPruned | kNetMinimized | kNetEpsilonFree | kNetLoopFree;
  network->labels = MAKE_ALPH(0, kLabelList);
  network->sigma = MAKE_ALPH(0, kBinaryVector);
  return network;
}

// Every field is set explicitly, so nothing depends on what the cell held before.
STATE* ALLOC_STATE() {
  auto* state = static_cast<STATE*>(cell_alloc(engine_heaps().states));
  state->flags = 0;
  state->table_index = 0;
  state->arcs = nullptr;
  state->next = nullptr;
  state->last_arc = nullptr;
  return state;
}

// Zero or one arcs cannot repeat a label, hence deterministic. The state goes at the head of the
// list, so the list runs newest first. last_arc stays null, so add_arc then seeks the end starting
// from arcs.
STATE* make_state(ARC* arcs, NETWORK* network) {
  STATE* state = ALLOC_STATE();
  state->arcs = arcs;
  if (arcs == nullptr || arcs->next == nullptr) state->flags |= kStateDeterministic;
  state->next = network->states.first;
  network->states.first = state;
  network->state_count++;
  return state;
}

ARC* ARC_ALLOC(LabelId label, STATE* destination) {
  auto* arc = static_cast<ARC*>(cell_alloc(engine_heaps().arcs));
  arc->label = label;
  arc->destination = destination;
  arc->next = nullptr;
  return arc;
}

// Counts the arc in the network, which ARC_ALLOC alone does not.
ARC* make_arc(LabelId label, STATE* destination, NETWORK* network) {
  ARC* arc = ARC_ALLOC(label, destination);
  network->arc_count++;
  return arc;
}

void set_arc_block(NETWORK* network, std::uint8_t* block, std::int32_t length,
                   std::int32_t start_offset) {
  network->states.block = block;
  network->start.position = block + start_offset;
  network->block_length = length;
  network->arc_storage = kArcBlock;
}

// An EPSILON arc clears the state's deterministic bit and drops its label record. It also clears
// the network's deterministic, epsilon_free and minimized bits. LABEL_ARITY gives 0 for an unknown
// id, which never raises the arity.
void add_arc(ARC* arc, STATE* state, NETWORK* network) {
  if (arc->label == EPSILON && (state->flags & kStateDeterministic) != 0) {
    state->flags &= ~kStateDeterministic;
    forget_state_labels(state);
  }
  if (arc->label == EPSILON) {
    network->flags &= ~(kNetDeterministic | kNetEpsilonFree | kNetMinimized);
  }
  std::int32_t arity = LABEL_ARITY(arc->label);
  if (arity > network->arity) network->arity = static_cast<std::int16_t>(arity);
  if (state->arcs == nullptr) {
    state->arcs = arc;
    state->last_arc = arc;
    return;
  }
  const bool deterministic = (state->flags & kStateDeterministic) != 0;
  // Checked before appending; a state that is already nondeterministic skips the check.
  const bool repeated = deterministic && state_has_label(state, arc->label);
  // Starts from last_arc but still walks to the true end, so arcs linked on outside add_arc are
  // not cut off.
  ARC* last = state->last_arc != nullptr ? state->last_arc : state->arcs;
  while (last->next != nullptr) last = last->next;
  last->next = arc;
  state->last_arc = arc;
  // A repeated label clears deterministic and minimized but leaves epsilon_free, and the state's
  // label record is dropped. Otherwise the new label is recorded while the state stays
  // deterministic.
  if (repeated) {
    state->flags &= ~kStateDeterministic;
    network->flags &= ~(kNetDeterministic | kNetMinimized);
    forget_state_labels(state);
  } else if (deterministic) {
    note_state_label(state, arc->label);
  }
}

// Each next pointer is saved before its cell is freed, and label records are dropped first. Only
// the state list is touched.
void free_states_and_arcs(NETWORK* network) {
  STATE* state = network->states.first;
  while (state != nullptr) {
    STATE* next_state = state->next;
    forget_state_labels(state);
    ARC* arc = state->arcs;
    while (arc != nullptr) {
      ARC* next_arc = arc->next;
      free_cell(arc, engine_heaps().arcs);
      arc = next_arc;
    }
    free_cell(state, engine_heaps().states);
    state = next_state;
  }
  network->states.first = nullptr;
  network->start.state = nullptr;
}

namespace {

// The sigma from the label alphabet: every side symbol of every label, EPSILON left out.
ALPHABET* sigma_from_labels(ALPHABET* labels) {
  // Converts labels to a label list in place, then finds the highest side id so the vector gets
  // highest + 1 slots: atomic 7 and pair (3, 9) give 10. Ids of no label come back as -1 from
  // LABEL_UPPER_ID and LABEL_LOWER_ID and are skipped.
  BINARY_TO_LABEL(labels);
  std::int32_t highest = 0;
  for (std::int32_t i = 0; i < labels->len; ++i) {
    LabelId lower = LABEL_LOWER_ID(labels->items[i]);
    LabelId upper = LABEL_UPPER_ID(labels->items[i]);
    if (lower > highest) highest = lower;
    if (upper > highest) highest = upper;
  }
  ALPHABET* sigma = adjust_alph_size(MAKE_ALPH(0, kBinaryVector), highest + 1);
  for (std::int32_t i = 0; i < labels->len; ++i) {
    LabelId lower = LABEL_LOWER_ID(labels->items[i]);
    LabelId upper = LABEL_UPPER_ID(labels->items[i]);
    if (lower >= 0) sigma->items[lower] = 1;
    if (upper >= 0) sigma->items[upper] = 1;
  }
  // Checked against len because a vector sized by highest + 1 may end before EPSILON's slot.
  if (EPSILON < sigma->len) sigma->items[EPSILON] = 0;
  return sigma;
}

// The sigma from the arcs of a standard network.
ALPHABET* sigma_from_arcs(const NETWORK* network) {
  // Sized to the whole label table. Only a state-cell network's arcs are walked, so a compacted or
  // tabular network gets an empty sigma of that size.
  ALPHABET* sigma = adjust_alph_size(MAKE_ALPH(0, kBinaryVector), label_count());
  if (network->arc_storage == kStateCells) {
    for (const STATE* state = network->states.first; state != nullptr; state = state->next) {
      for (const ARC* arc = state->arcs; arc != nullptr; arc = arc->next) {
        sigma_add_label(sigma, arc->label);
      }
    }
  }
  if (EPSILON < sigma->len) sigma->items[EPSILON] = 0;
  return sigma;
}

}  // namespace

// Made once and cached in the network; later calls return it unchanged, even if arcs were added
// since.
ALPHABET* SIGMA(NETWORK* network) {
  if (network->sigma != nullptr) return network->sigma;
  if (network->labels != nullptr) {
    network->sigma = sigma_from_labels(network->labels);
  } else {
    report_warning("NET_labels unspecified", "SIGMA", 0);
    network->sigma = sigma_from_arcs(network);
  }
  return network->sigma;
}

}  // namespace fst
