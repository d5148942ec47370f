// The sense selection: a wildcard match of the sense label against each lemma label.
#include "addin/core/sense_selection.h"

#include "platform/text/like.h"
#include "platform/text/text.h"
#include "addin/core/text_cuts.h"

namespace addin {

bool sense_applies(std::u16string_view sense_label, std::u16string_view lemma_labels) {
  for (const platform::Text& label : cut(lemma_labels, u"#")) {
    if (sense_label.empty()) return true;
    if (platform::like(sense_label, u"*" + label + u"*")) return true;
  }
  return false;
}

}  // namespace addin
