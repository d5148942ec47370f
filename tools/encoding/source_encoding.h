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
// - From Windows-1252 the bytes stay as they are. Lines that are valid UTF-8 and hold a byte
//   above 0x7F were most likely meant as UTF-8: `warn` is called for each of the first five,
//   naming and quoting it, then once with their count.
// - From UTF-8 a leading byte-order mark is dropped. Throws ToolError "PATH: line N: ..." for
//   the first line that is not valid UTF-8 (quoting it) or holds a character that Windows-1252
//   lacks (naming the character).
// Lines are counted as platform::for_each_line counts them.
// Returns the first character of the UTF-8 text `utf8` that Windows-1252 lacks, for a message:
// the character quoted and its code ("\"日\" (U+65E5)"), or the empty text when there is none.
// Requires valid UTF-8.
std::string lacking_in_windows_1252(std::string_view utf8);

std::string to_windows_1252(std::string_view text, SourceEncoding encoding, const std::string& path,
                            const std::function<void(const std::string&)>& warn);

}  // namespace tools

#endif  // ZZ_TOOLS_ENCODING_SOURCE_ENCODING_H_
