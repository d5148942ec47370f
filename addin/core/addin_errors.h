// The add-in's run-time errors, one named entry each: the number, the source and the text that
// a trap or a template-facing caller sees. Raise them with `raise`; nothing else in the add-in
// spells an error number or text of its own.
#ifndef ZZ_ADDIN_CORE_ADDIN_ERRORS_H_
#define ZZ_ADDIN_CORE_ADDIN_ERRORS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/errors/runtime_error.h"

namespace addin {

struct AddinError {
  int32_t number;
  std::u16string_view source;
  std::u16string_view text;
};

// The run-time errors of the procedures themselves (a bad argument, an index past a list's
// end, a category file that is not one), with the add-in's project name as their source.
inline constexpr AddinError kInvalidCall{5, u"TrbZUZU06", u"Invalid procedure call or argument"};
inline constexpr AddinError kOverflow{6, u"TrbZUZU06", u"Overflow"};
inline constexpr AddinError kSubscriptOutOfRange{9, u"TrbZUZU06", u"Subscript out of range"};
inline constexpr AddinError kTypeMismatch{13, u"TrbZUZU06", u"Type mismatch"};
inline constexpr AddinError kObjectNotSet{91, u"TrbZUZU06",
                                          u"Object variable or With block variable not set"};

// The add-in's own errors. Any failure inside MakeFileSpec or AddBackSlash carries the source
// and text of the failing step, so only its number is fixed.
inline constexpr int32_t kFileNamesErrorNumber = static_cast<int32_t>(0x80041000u);
// Installing the template copy failed.
inline constexpr AddinError kStartupFailed{static_cast<int32_t>(0x80041001u), u"AddIn.Startup",
                                           u"Failed to initialize AddIn object"};
// The application or the AddIn object is gone, as AddIn.Word and Global.AddIn report it.
inline constexpr AddinError kWordTerminated{static_cast<int32_t>(0x80041002u), u"AddIn.Word",
                                            u"Add-In has terminated"};
inline constexpr AddinError kGlobalTerminated{static_cast<int32_t>(0x80041002u), u"Global.AddIn",
                                              u"Add-In has terminated"};

// Throws `error` as a RuntimeError, with its `cause` (the file and the reason) when known.
[[noreturn]] inline void raise(const AddinError& error, std::u16string cause = {}) {
  throw platform::RuntimeError(error.number, std::u16string(error.source),
                               std::u16string(error.text), std::move(cause));
}

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_ADDIN_ERRORS_H_
