// Run-time errors of the add-in and of the host it talks to: a number, a source and a text, as
// the original platform's error object carries them. Every failure of a host member or of an
// add-in procedure is thrown as a RuntimeError; the procedures' traps (traps.h) catch it. An
// error may also carry its cause (the file and the system's reason), which is not part of the
// platform's text: the host reports it to the person running it.
#ifndef ZZ_PLATFORM_RUNTIME_ERROR_H_
#define ZZ_PLATFORM_RUNTIME_ERROR_H_

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int32_t number, std::u16string source, std::u16string description,
               std::u16string cause = {})
      : std::runtime_error("run-time error " + std::to_string(number)),
        number_(number),
        source_(std::move(source)),
        description_(std::move(description)),
        cause_(std::move(cause)) {}

  int32_t number() const { return number_; }
  const std::u16string& source() const { return source_; }
  const std::u16string& description() const { return description_; }
  // The file and the system's reason, or the empty text.
  const std::u16string& cause() const { return cause_; }

 private:
  int32_t number_;
  std::u16string source_;
  std::u16string description_;
  std::u16string cause_;
};

}  // namespace platform

#endif  // ZZ_PLATFORM_RUNTIME_ERROR_H_
