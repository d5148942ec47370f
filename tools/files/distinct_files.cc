// The same-file refusals of the tools.
#include "tools/files/distinct_files.h"

#include "platform/output_files/same_file.h"
#include "platform/text/message_text.h"
#include "tools/command_line/tool_error.h"

namespace tools {
namespace {

// Paths are escaped for messages, so a newline in a name shows as "\n".
std::string shown(const std::string& path) {
  return platform::printable(path, platform::kPathCharacters);
}

}  // namespace

void check_distinct_files(const std::vector<std::string>& inputs,
                          const std::vector<std::string>& outputs) {
  // Each output is tested against every input before the earlier outputs. An output equal to both
  // an input and an earlier output is therefore reported as the input.
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (const std::string& input : inputs) {
      if (platform::same_file(outputs[i], input)) {
        throw ToolError(shown(outputs[i]) + ": is the input " + shown(input));
      }
    }
    // Only pairs with j < i are compared, so each pair is tested once and the earlier output is
    // named first. For outputs a, b, a the message is "a and a".
    for (std::size_t j = 0; j < i; ++j) {
      if (platform::same_file(outputs[i], outputs[j])) {
        throw ToolError(shown(outputs[j]) + " and " + shown(outputs[i]) +
                        " are the same output file");
      }
    }
  }
}

}  // namespace tools
