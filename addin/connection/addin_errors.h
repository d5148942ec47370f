// The add-in's own run-time errors: their numbers, sources and texts.
#ifndef ZZ_ADDIN_CONNECTION_ADDIN_ERRORS_H_
#define ZZ_ADDIN_CONNECTION_ADDIN_ERRORS_H_

#include <cstdint>
#include <string_view>

namespace addin {

// Any failure inside MakeFileSpec or AddBackSlash.
inline constexpr int32_t kFileNamesError = static_cast<int32_t>(0x80041000u);
// Installing the template copy failed.
inline constexpr int32_t kStartupError = static_cast<int32_t>(0x80041001u);
inline constexpr std::u16string_view kStartupErrorText = u"Failed to initialize AddIn object";
// The application or the AddIn object is gone.
inline constexpr int32_t kTerminatedError = static_cast<int32_t>(0x80041002u);
inline constexpr std::u16string_view kTerminatedErrorText = u"Add-In has terminated";

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_ADDIN_ERRORS_H_
