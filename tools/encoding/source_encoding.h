// The text encoding of a tool's text input (the --encoding option): the system's data files
// are in Windows-1252, and a UTF-8 source is converted to it.
#ifndef ZZ_TOOLS_ENCODING_SOURCE_ENCODING_H_
#define ZZ_TOOLS_ENCODING_SOURCE_ENCODING_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

enum class SourceEncoding { kWindows1252, kUtf8 };

// The names the --encoding option takes, for usage texts.
inline constexpr char kEncodingNames[] = "windows-1252 (the default) or utf-8";

// Returns the encoding named `name` ("windows-1252", "cp1252", "utf-8", "utf8", in any letter
// case), or nothing.
std::optional<SourceEncoding> parse_encoding(std::string_view name);

// Returns the --encoding value of a command line (Windows-1252 when it is absent). Throws
// UsageError naming a value that is no encoding.
SourceEncoding encoding_option(const std::optional<std::string>& value);

// Returns `text`, the contents of the file `path`, in Windows-1252.
// - From Windows-1252 the bytes stay as they are; when they are also valid UTF-8 and hold a
//   byte above 0x7F, `warn` is called once with a message naming the first such line, since
//   the file was most likely meant as UTF-8.
// - From UTF-8 a leading byte-order mark is dropped. Throws ToolError "PATH: line N: ..." for
//   the first line that is not valid UTF-8 or holds a character that Windows-1252 lacks.
// Lines are counted as platform::for_each_line counts them.
std::string to_windows_1252(std::string_view text, SourceEncoding encoding, const std::string& path,
                            const std::function<void(const std::string&)>& warn);

}  // namespace tools

#endif  // ZZ_TOOLS_ENCODING_SOURCE_ENCODING_H_
