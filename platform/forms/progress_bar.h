// A progress bar: a value within a range.
#ifndef ZZ_PLATFORM_FORMS_PROGRESS_BAR_H_
#define ZZ_PLATFORM_FORMS_PROGRESS_BAR_H_

#include "platform/forms/control.h"

namespace platform::forms {

class ProgressBar : public Control {
 public:
  ProgressBar(Form& form, Text name) : Control(ControlKind::kProgressBar, form, std::move(name)) {}

  double Min() const { return min_; }
  double Max() const { return max_; }
  // Sets the range; Min not below Max, or a value outside the new range, raises
  // kInvalidPropertyValue and changes nothing.
  void SetRange(double min, double max);
  double Value() const { return value_; }
  // A value outside [Min, Max] (or not a number) raises kInvalidPropertyValue and leaves the
  // bar as it was.
  void SetValue(double value);

 private:
  double min_ = 0;
  double max_ = 100;
  double value_ = 0;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_PROGRESS_BAR_H_
