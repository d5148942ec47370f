// Progress bars.
#include "platform/forms/progress_bar.h"

#include "platform/forms/form_errors.h"

namespace platform::forms {

void ProgressBar::SetRange(double min, double max) {
  // Written so that a NaN fails too.
  if (!(min < max) || !(value_ >= min && value_ <= max)) raise_form_error(kInvalidPropertyValue);
  min_ = min;
  max_ = max;
  changed(Change::kValue);
}

void ProgressBar::SetValue(double value) {
  if (!(value >= min_ && value <= max_)) raise_form_error(kInvalidPropertyValue);
  if (value == value_) return;
  value_ = value;
  changed(Change::kValue);
}

}  // namespace platform::forms
