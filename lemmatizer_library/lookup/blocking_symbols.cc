// Blocking marks from a network's property or the default symbols.
#include "lemmatizer_library/lookup/blocking_symbols.h"

#include "lemmatizer_library/engine/property.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {
namespace {

// The default marks, used only when the network gives no sequence of strings; a default that names
// no label is passed over by mark.
constexpr const char* kDefaultBlockingSymbols[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8",
                                                   "9", "#", "<", ">", "'", ".", "(", ")", "/"};

void mark(const FatChar* name) {
  if (name == nullptr) return;
  const LabelId id = FIND_LABEL_NAMED(name);
  // kNoLabel and EPSILON are never marked, so the wildcard is never kept from matching EPSILON by
  // this code.
  if (id != kNoLabel && id != EPSILON) id_to_label(id)->blocking = 1;
}

// Null unless the property is a sequence whose elements are strings; any other value falls back to
// the defaults.
const SEQUENCE* blocking_strings(const NETWORK* network) {
  const OBJECT* value = get_prop(network, THIN_TO_TEMP_FAT("BLOCKING-SYMBOLS"));
  if (value == nullptr || value->type != kSequenceObject) return nullptr;
  const SEQUENCE* names = value->value.sequence;
  return names != nullptr && names->element_type == kStringObject ? names : nullptr;
}

}  // namespace

// Every mark is cleared first, so no mark of an earlier network survives; a property that is an
// empty sequence marks nothing and does not fall back to the defaults.
void SET_BLOCKING_SYMBOLS(const NETWORK* network) {
  for (std::int32_t id = 0; id < label_count(); ++id) {
    id_to_label(static_cast<LabelId>(id))->blocking = 0;
  }
  if (const SEQUENCE* names = blocking_strings(network)) {
    for (std::int32_t k = 0; k < names->length; ++k) mark(names->items.strings[k]);
    return;
  }
  for (const char* symbol : kDefaultBlockingSymbols) mark(THIN_TO_TEMP_FAT(symbol));
}

}  // namespace fst
