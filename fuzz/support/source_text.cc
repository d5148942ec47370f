/*
 * Converts a target's input text to Windows-1252 with the tools' source conversion, drops every
 * message that conversion passes to its callback, and turns its ToolError into an empty result.
 */
#include "fuzz/support/source_text.h"

#include "tools/command_line/tool_error.h"
#include "tools/encoding/source_encoding.h"

namespace fuzzing {

std::optional<std::string> source_text(std::string_view file, std::uint8_t encoding) {
  try {
    return tools::to_windows_1252(
        file,
        (encoding & 1) != 0 ? tools::SourceEncoding::kUtf8 : tools::SourceEncoding::kWindows1252,
        "source", [](const std::string&) {});
  } catch (const tools::ToolError&) {
    return std::nullopt;
  }
}

}  // namespace fuzzing
