// Checks and converts tool sources between UTF-8 and Windows-1252 through the platform codecs.
#include "tools/encoding/source_encoding.h"

#include <algorithm>
#include <cctype>

#include "platform/text/text.h"
#include "tools/command_line/tool_error.h"

namespace tools {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The platform decoder turns each malformed byte into U+FFFD, so a text is valid exactly when
// decoding and encoding again give its own bytes.
bool is_utf8(std::string_view bytes) {
  return platform::to_utf8(platform::from_utf8(bytes)) == bytes;
}

bool has_high_byte(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

// Calls `visit(line_number, line)` for each line of `text` with its line feed, until it
// answers false.
template <typename Visit>
void for_each_raw_line(std::string_view text, Visit visit) {
  std::size_t line_number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    if (!visit(++line_number, text.substr(0, end))) return;
    text.remove_prefix(end);
  }
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::optional<SourceEncoding> parse_encoding(std::string_view name) {
  const std::string lower = lower_case(name);
  if (lower == "windows-1252" || lower == "cp1252") return SourceEncoding::kWindows1252;
  if (lower == "utf-8" || lower == "utf8") return SourceEncoding::kUtf8;
  return std::nullopt;
}

SourceEncoding encoding_option(const std::optional<std::string>& value) {
  if (!value) return SourceEncoding::kWindows1252;
  const std::optional<SourceEncoding> encoding = parse_encoding(*value);
  if (!encoding) {
    throw UsageError("--encoding: not an encoding: \"" + *value + "\" (" + kEncodingNames + ")");
  }
  return *encoding;
}

std::string to_windows_1252(std::string_view text, SourceEncoding encoding,
                            const std::string& path,
                            const std::function<void(const std::string&)>& warn) {
  if (encoding == SourceEncoding::kWindows1252) {
    if (has_high_byte(text) && is_utf8(text)) {
      for_each_raw_line(text, [&](std::size_t line_number, std::string_view line) {
        if (!has_high_byte(line)) return true;
        warn(path + ": line " + std::to_string(line_number) +
             ": read as Windows-1252, but the file is valid UTF-8 (give --encoding utf-8 if it "
             "is meant so)");
        return false;
      });
    }
    return std::string(text);
  }
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  std::string converted;
  converted.reserve(text.size());
  for_each_raw_line(text, [&](std::size_t line_number, std::string_view line) {
    const auto fail = [&](const char* problem) {
      throw ToolError(path + ": line " + std::to_string(line_number) + ": " + problem);
    };
    if (!is_utf8(line)) fail("not valid UTF-8");
    const platform::Text characters = platform::from_utf8(line);
    const std::string bytes = platform::to_ansi(characters);
    if (platform::from_ansi(bytes) != characters) fail("a character that Windows-1252 lacks");
    converted += bytes;
    return true;
  });
  return converted;
}

}  // namespace tools
