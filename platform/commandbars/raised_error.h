// For tests of code that talks to the host: the number of the run-time error an action raises.
#ifndef ZZ_PLATFORM_RAISED_ERROR_H_
#define ZZ_PLATFORM_RAISED_ERROR_H_

#include <cstdint>
#include <functional>

#include "runtime_error.h"

namespace platform::host {

// Runs `action` and returns the number of the RuntimeError it raised, or 0 when it raised none.
inline int32_t raised_error(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace platform::host

#endif  // ZZ_PLATFORM_RAISED_ERROR_H_
