// Timers on the desktop's clock.
#include "platform/forms/timer.h"

#include "platform/forms/form.h"
#include "platform/forms/form_errors.h"

namespace platform::forms {

Timer::Timer(Form& form, Text name)
    : Control(ControlKind::kTimer, form, std::move(name)), started_(form.desktop().now()) {}

void Timer::SetInterval(int32_t milliseconds) {
  if (milliseconds < 0) raise_form_error(kInvalidPropertyValue);
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  changed(Change::kValue);
}

int64_t Timer::next_tick() const {
  // There is no tick while disabled, stopped by a 0 interval, or on an unloaded form. Otherwise
  // ticks fall at whole intervals from started_: with started_ 1000, interval 250 and 2 ticks
  // raised, the next comes at 1750.
  if (!Enabled() || interval_ == 0 || !Parent().Loaded()) return -1;
  return started_ + (ticks_ + 1) * interval_;
}

void Timer::after_change(Change change) {
  if (change != Change::kEnabled && change != Change::kValue) return;
  // A change of Enabled or Interval restarts the count from now, so the next tick comes one full
  // interval later.
  started_ = desktop().now();
  ticks_ = 0;
}

void Timer::tick() {
  ++ticks_;
  raise(on_timer);
}

}  // namespace platform::forms
