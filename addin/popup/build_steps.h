// The two failure phases of a popup build: in the first a failing step ends the build (the
// failure passes to the caller), in the second each failing step is passed over and the build
// goes on with the next.
#ifndef ZZ_ADDIN_POPUP_BUILD_STEPS_H_
#define ZZ_ADDIN_POPUP_BUILD_STEPS_H_

#include <utility>

#include "platform/errors/traps.h"

namespace addin {

class BuildSteps {
 public:
  // From now on failing steps are passed over.
  void pass_failures_over() { passing_over_ = true; }

  // Runs `step`: in the first phase a run-time error passes on; in the second it is skipped.
  template <class Step>
  void run(Step&& step) {
    if (passing_over_) {
      trap_.run(std::forward<Step>(step));
    } else {
      std::forward<Step>(step)();
    }
  }

 private:
  bool passing_over_ = false;
  platform::ResumeNext trap_;
};

}  // namespace addin

#endif  // ZZ_ADDIN_POPUP_BUILD_STEPS_H_
