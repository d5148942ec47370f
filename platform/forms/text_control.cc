// The text controls' selection bounds.
#include "platform/forms/text_control.h"

#include <algorithm>

#include "platform/forms/form_errors.h"

namespace platform::forms {

// A negative start raises the error. A larger one is clamped to the text length, e.g. 100 in a
// 14-character text gives 14.
int32_t TextControl::checked_sel_start(int32_t start) const {
  if (start < 0) raise_form_error(kInvalidPropertyValue);
  return std::min(start, static_cast<int32_t>(text_.size()));
}

// Clamped to what lies after sel_start_, so the start must be set first: in "abc" with start 1, a
// length of 9 gives 2.
int32_t TextControl::checked_sel_length(int32_t length) const {
  if (length < 0) raise_form_error(kInvalidPropertyValue);
  return std::min(length, static_cast<int32_t>(text_.size()) - sel_start_);
}

}  // namespace platform::forms
