// A timer: while it is enabled with an interval above 0 it raises Timer once every interval
// of its desktop's clock (Desktop::advance_clock), starting one interval after it was loaded,
// enabled or given its interval.
#ifndef ZZ_PLATFORM_FORMS_TIMER_H_
#define ZZ_PLATFORM_FORMS_TIMER_H_

#include <cstdint>
#include <functional>

#include "platform/forms/control.h"

namespace platform::forms {

class Timer : public Control {
 public:
  Timer(Form& form, Text name);

  // Milliseconds between ticks; 0 stops the timer. A negative interval raises
  // kInvalidPropertyValue.
  int32_t Interval() const { return interval_; }
  void SetInterval(int32_t milliseconds);

  // The clock time of the next tick, or -1 when the timer does not run.
  int64_t next_tick() const;

  std::function<void()> on_timer;

 private:
  friend class Desktop;
  void after_change(Change change) override;
  void tick();

  int32_t interval_ = 0;
  int64_t started_ = 0;  // the clock time the current run of ticks counts from
  int64_t ticks_ = 0;    // ticks raised in the current run
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_TIMER_H_
