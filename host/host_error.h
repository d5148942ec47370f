// The failures of a run of the command line, with the exit status each gives: 2 for a usage
// error (a bad option, value or step), 1 for an input or data error (a file that cannot be
// read, a registry or library that does not work) and for a run in which a step failed.
#ifndef ZZ_HOST_HOST_ERROR_H_
#define ZZ_HOST_HOST_ERROR_H_

#include <stdexcept>
#include <string>

namespace host {

inline constexpr int kUsageStatus = 2;
inline constexpr int kDataStatus = 1;

class HostError : public std::runtime_error {
 public:
  HostError(const std::string& message, int status)
      : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// A malformed script or step: a usage error.
class ScriptError : public HostError {
 public:
  explicit ScriptError(const std::string& message) : HostError(message, kUsageStatus) {}
};

// A step that cannot be carried out as written: no such window, control or browser, a file
// that cannot be written, an add-in that cannot be created. Its message is printed in the
// step's output and the run goes on, but it ends with kDataStatus. An empty message means that
// the step has printed what went wrong itself.
class StepFailure : public std::runtime_error {
 public:
  explicit StepFailure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace host

#endif  // ZZ_HOST_HOST_ERROR_H_
