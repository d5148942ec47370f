// The two ways a step of a popup build runs: in the failing phase a run-time error ends the
// build (it passes to the caller), in the passing-over phase it is skipped and the build goes
// on with the next step.
#ifndef ZZ_ADDIN_POPUP_BUILD_STEPS_H_
#define ZZ_ADDIN_POPUP_BUILD_STEPS_H_

#include <utility>

#include "platform/errors/traps.h"

namespace addin {

class BuildSteps {
 public:
  enum class Phase { kFailing, kPassingOver };
  explicit BuildSteps(Phase phase) : phase_(phase) {}

  // Runs `step`: in the failing phase a run-time error passes on; in the other it is skipped.
  template <class Step>
  void run(Step&& step) {
    if (phase_ == Phase::kPassingOver) {
      trap_.run(std::forward<Step>(step));
    } else {
      std::forward<Step>(step)();
    }
  }

 private:
  const Phase phase_;
  platform::ResumeNext trap_;
};

}  // namespace addin

#endif  // ZZ_ADDIN_POPUP_BUILD_STEPS_H_
