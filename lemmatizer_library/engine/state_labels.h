// The labels that the arcs of long deterministic states carry, so that add_arc tells whether a
// new arc repeats a label in constant time however many arcs the state already has. A state
// of a few arcs is scanned; from kScannedArcs arcs on, its labels are noted in a process-wide
// set the first time they are asked for. Only states marked deterministic are asked about:
// once a state loses the mark, nothing noted of it is needed any more.
#ifndef ZZ_LEMMATIZER_ENGINE_STATE_LABELS_H_
#define ZZ_LEMMATIZER_ENGINE_STATE_LABELS_H_

#include "lemmatizer_library/engine/label.h"

namespace fst {

struct STATE;

// A state of at most this many arcs is scanned rather than noted.
inline constexpr int kScannedArcs = 16;

// Whether an arc of `state` (whose arcs have all been added by add_arc) carries `label`.
// Out of memory is fatal ("add_arc").
bool state_has_label(const STATE* state, LabelId label);

// Notes that an arc carrying `label` was appended to `state`. Out of memory is fatal.
void note_state_label(const STATE* state, LabelId label);

// Drops what is noted of `state`: it lost its deterministic mark, or its cell is given back.
void forget_state_labels(const STATE* state);

// Drops everything noted: every state is given back at once.
void forget_all_state_labels();

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_STATE_LABELS_H_
