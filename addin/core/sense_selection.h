// Whether a sense of a lemma's entry applies to the lemma: the sense selection shared by the
// popup and the dictionary window.
#ifndef ZZ_ADDIN_CORE_SENSE_SELECTION_H_
#define ZZ_ADDIN_CORE_SENSE_SELECTION_H_

#include <string_view>

namespace addin {

// Returns whether a sense with the category label `sense_label` applies to a lemma whose value
// in the lemma category map is `lemma_labels` (its labels joined by "#"). The sense applies
// when its label is empty or matches the wildcard pattern "*" Li "*" for one of the labels Li;
// a lemma with the empty value has no labels, and then no sense applies. Each Li keeps its
// wildcard meaning, so an empty Li matches every sense label.
bool sense_applies(std::u16string_view sense_label, std::u16string_view lemma_labels);

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_SENSE_SELECTION_H_
