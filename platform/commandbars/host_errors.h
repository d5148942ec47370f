// The run-time error numbers of the word processor and of its command bars, and the one helper
// that raises them. Callers of the host tell apart only 5, 91, 4248 and 4605; the other numbers
// are the host's own and only reach general error traps.
#ifndef ZZ_PLATFORM_HOST_ERRORS_H_
#define ZZ_PLATFORM_HOST_ERRORS_H_

#include <cstdint>
#include <string>

#include "platform/errors/runtime_error.h"

namespace platform::host {

// Invalid procedure call or argument: no command bar or control of that name, a bad argument.
inline constexpr int32_t kInvalidArgument = 5;
// A file that the host was asked to open does not exist.
inline constexpr int32_t kFileNotFound = 53;
// A file could not be written.
inline constexpr int32_t kPathFileAccess = 75;
// Object variable not set: there is no such object (no selection, no word before the start).
inline constexpr int32_t kObjectMissing = 91;
// No document is open.
inline constexpr int32_t kNoDocument = 4248;
// The command is not available now: the Find or Replace dialog box is open.
inline constexpr int32_t kCommandNotAvailable = 4605;
// No installed template has a macro of that name.
inline constexpr int32_t kNoSuchMacro = 4198;
// A template file that cannot be read as a template.
inline constexpr int32_t kBadTemplate = 5151;
// The requested member of a collection (a word, a sentence, a language, an add-in) does not exist.
inline constexpr int32_t kNoSuchMember = 5941;
// The object has been deleted or its document closed.
inline constexpr int32_t kObjectGone = static_cast<int32_t>(0x80010108u);

// Throws RuntimeError(number, u"Microsoft Word", description).
[[noreturn]] inline void raise(int32_t number, std::u16string description) {
  throw RuntimeError(number, u"Microsoft Word", std::move(description));
}

}  // namespace platform::host

#endif  // ZZ_PLATFORM_HOST_ERRORS_H_
