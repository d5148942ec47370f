// The text source of a writer's fuzz target, read as the writers' commands read their input
// files: converted from the encoding that the target's input names to Windows-1252.
#ifndef ZZ_FUZZ_SUPPORT_SOURCE_TEXT_H_
#define ZZ_FUZZ_SUPPORT_SOURCE_TEXT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzzing {

// Returns `file` in Windows-1252, read as UTF-8 when bit 0 of `encoding` is set and as
// Windows-1252 otherwise; nothing when the conversion refuses it.
std::optional<std::string> source_text(std::string_view file, std::uint8_t encoding);

}  // namespace fuzzing

#endif  // ZZ_FUZZ_SUPPORT_SOURCE_TEXT_H_
