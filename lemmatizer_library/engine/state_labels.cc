// The noted labels of long states: one hash set of (state, label) pairs and the set of states
// whose labels are noted.
#include "lemmatizer_library/engine/state_labels.h"

#include <cstdint>
#include <functional>
#include <new>
#include <unordered_set>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/network.h"

namespace fst {
namespace {

// Key of noted_labels: one entry per label noted for a state, equal only when both the state and
// the label match.
struct StateLabel {
  const STATE* state;
  LabelId label;
  bool operator==(const StateLabel&) const = default;
};

struct StateLabelHash {
  std::size_t operator()(const StateLabel& key) const {
    // Mixes the pointer's hash, times 31, with the label read as a 16-bit unsigned value; equal
    // keys always hash alike, which is all the set needs, and keys that share a hash are told
    // apart by operator==.
    return std::hash<const void*>()(key.state) * 31 + static_cast<std::uint16_t>(key.label);
  }
};

std::unordered_set<StateLabel, StateLabelHash> noted_labels;
// A state is in noted_states only while all of its arc labels are in noted_labels;
// note_state_label relies on this to skip states that have never been noted.
std::unordered_set<const STATE*> noted_states;

// Notes every label of the state's arcs.
void note_all(const STATE* state) {
  // The state goes in before its labels, so that if an insert throws, forget_state_labels in the
  // caller finds the state and erases the pairs already added.
  noted_states.insert(state);
  for (const ARC* arc = state->arcs; arc != nullptr; arc = arc->next) {
    noted_labels.insert({state, arc->label});
  }
}

}  // namespace

bool state_has_label(const STATE* state, LabelId label) {
  const ARC* arc = state->arcs;
  // Checks at most kScannedArcs arcs; with 16, arcs 0 to 15 are compared and the loop stops early
  // on a match or at the list's end.
  for (int scanned = 0; arc != nullptr && scanned < kScannedArcs; arc = arc->next, ++scanned) {
    if (arc->label == label) return true;
  }
  // A null arc here means the whole list was shorter than the limit, so the miss is final;
  // otherwise the arcs from the 17th on are unchecked and the noted set answers.
  if (arc == nullptr) return false;  // every arc was scanned
  try {
    // The state's arcs are walked only on its first long lookup; after that, note_state_label
    // keeps the set current as arcs are appended.
    if (noted_states.count(state) == 0) note_all(state);
  } catch (const std::bad_alloc&) {
    // Erases the partly noted state so it is not later trusted as complete; report_out_of_memory
    // throws, so the lookup below is not reached.
    forget_state_labels(state);
    report_out_of_memory("add_arc");
  }
  return noted_labels.count({state, label}) != 0;
}

void note_state_label(const STATE* state, LabelId label) {
  // An unnoted state needs nothing here: its first long lookup notes every arc it has, this one
  // included.
  if (noted_states.count(state) == 0) return;
  try {
    noted_labels.insert({state, label});
  } catch (const std::bad_alloc&) {
    forget_state_labels(state);
    report_out_of_memory("add_arc");
  }
}

void forget_state_labels(const STATE* state) {
  // Returns early for states never noted; otherwise it erases the pairs of the arcs the state has
  // now.
  if (noted_states.erase(state) == 0) return;
  for (const ARC* arc = state->arcs; arc != nullptr; arc = arc->next) {
    noted_labels.erase({state, arc->label});
  }
}

void forget_all_state_labels() {
  noted_labels.clear();
  noted_states.clear();
}

}  // namespace fst
