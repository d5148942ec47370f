// The sense selection: a wildcard match of the sense label against each lemma label.
#include "addin/core/sense_selection.h"

#include "addin/core/text_cuts.h"
#include "platform/text/like.h"
#include "platform/text/text.h"

namespace addin {

bool sense_applies(std::u16string_view sense_label, std::u16string_view lemma_labels) {
  for (const platform::Text& label : cut(lemma_labels, u"#")) {
    if (sense_label.empty()) return true;
    if (platform::like(sense_label, u"*" + label + u"*")) return true;
  }
  return false;
}

std::vector<Sense> applying_senses(std::u16string_view entry_text, std::u16string_view lemma_labels,
                                   SenseLabelReading reading) {
  std::vector<Sense> applying;
  for (Sense& sense : read_senses(entry_text)) {
    if (reading.normalise_dialect_marks) EuskalkiMarkakZuzendu(sense.label);
    if (sense.label.empty()) sense.label = platform::Text(reading.empty_label);
    // A label read as the empty label's stand-in applies as the empty label does.
    const std::u16string_view selected =
        sense.label == reading.empty_label ? std::u16string_view() : sense.label;
    if (sense_applies(selected, lemma_labels)) applying.push_back(std::move(sense));
  }
  return applying;
}

}  // namespace addin
