// Whether a sense of a lemma's entry applies to the lemma: the sense selection shared by the
// popup and the dictionary window.
#ifndef ZZ_ADDIN_CORE_SENSE_SELECTION_H_
#define ZZ_ADDIN_CORE_SENSE_SELECTION_H_

#include <string_view>
#include <vector>

#include "addin/core/entry_markup.h"

namespace addin {

// Returns whether a sense with the category label `sense_label` applies to a lemma whose value
// in the lemma category map is `lemma_labels` (its labels joined by "#"). The sense applies
// when its label is empty or matches the wildcard pattern "*" Li "*" for one of the labels Li;
// a lemma with the empty value has no labels, and then no sense applies. Each Li keeps its
// wildcard meaning, so an empty Li matches every sense label.
bool sense_applies(std::u16string_view sense_label, std::u16string_view lemma_labels);

// How a display reads the category label of a sense before the selection: the popup writes
// four quoted dialect marks without their parentheses (EuskalkiMarkakZuzendu) and keeps an
// empty label empty; the dictionary window takes the label as written and reads an empty one
// as "---", which then applies as the empty label does.
struct SenseLabelReading {
  bool normalise_dialect_marks;
  std::u16string_view empty_label;
};
inline constexpr SenseLabelReading kPopupLabelReading{true, u""};
inline constexpr SenseLabelReading kWindowLabelReading{false, u"---"};

// Returns the senses of `entry_text` (in entry order) that apply to a lemma whose value in the
// lemma category map is `lemma_labels`, each with its label as `reading` reads it.
std::vector<Sense> applying_senses(std::u16string_view entry_text, std::u16string_view lemma_labels,
                                   SenseLabelReading reading);

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_SENSE_SELECTION_H_
