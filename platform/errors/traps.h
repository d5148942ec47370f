// The three error traps of the add-in's procedures, so that each procedure states its trap in
// one line:
//   run_ending_silently(step)           a run-time error ends the step, and nothing is reported;
//   ResumeNext                          each failing step is skipped and the run goes on, the
//                                       number of the last error kept ("On Error Resume Next");
//   run_with_error_policy(step, policy) a run-time error ends the step and goes to a policy, as
//                                       a window's error handler shows it.
// Only RuntimeError is trapped: any other exception is a fault of our own and passes on.
#ifndef ZZ_PLATFORM_TRAPS_H_
#define ZZ_PLATFORM_TRAPS_H_

#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/errors/runtime_error.h"

namespace platform {

// Runs `step`. Returns true when it ran to its end, false when a RuntimeError ended it.
template <class Step>
bool run_ending_silently(Step&& step) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

// Runs `step`. When a RuntimeError ends it, calls `policy` with the error and returns false;
// returns true when the step ran to its end. An error thrown by the policy itself passes on.
template <class Step, class Policy>
bool run_with_error_policy(Step&& step, Policy&& policy) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const RuntimeError& error) {
    std::forward<Policy>(policy)(error);
    return false;
  }
}

// Runs steps one after another, each failing step skipped. The last error stays until clear()
// or the next failing step, whatever the steps in between do, as the platform's error object
// keeps it:
//   ResumeNext trap;
//   std::optional<Bar> bar = trap.run([&] { return bars.Item(u"Menu Bar"); });
//   if (trap.number() == 5) ...
class ResumeNext {
 public:
  // Runs `step`. For a step that returns nothing, returns whether it ran to its end; for one
  // that returns a value (not a reference), returns the value, or nothing when a RuntimeError
  // ended the step.
  template <class Step>
  auto run(Step&& step) {
    using Result = std::invoke_result_t<Step&&>;
    if constexpr (std::is_void_v<Result>) {
      try {
        std::forward<Step>(step)();
        return true;
      } catch (const RuntimeError& error) {
        last_error_ = error;
        return false;
      }
    } else {
      try {
        return std::optional<Result>(std::forward<Step>(step)());
      } catch (const RuntimeError& error) {
        last_error_ = error;
        return std::optional<Result>();
      }
    }
  }

  // Returns the number of the last error, 0 when there has been none since the last clear().
  int32_t number() const { return last_error_ ? last_error_->number() : 0; }

  // Returns the last error, or nothing.
  const std::optional<RuntimeError>& last_error() const { return last_error_; }

  // Forgets the last error.
  void clear() { last_error_.reset(); }

 private:
  std::optional<RuntimeError> last_error_;
};

}  // namespace platform

#endif  // ZZ_PLATFORM_TRAPS_H_
