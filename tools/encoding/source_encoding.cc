// Checks and converts tool sources between UTF-8 and Windows-1252 through the platform codecs.
#include "tools/encoding/source_encoding.h"

#include <algorithm>
#include <cctype>

#include "platform/text/text.h"
#include "platform/text/text_lines.h"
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

// Returns the number of the first line of `text` for which `is_bad` answers true, or 0.
template <typename IsBad>
std::size_t first_bad_line(std::string_view text, IsBad is_bad) {
  std::size_t found = 0;
  platform::for_each_line(text, [&](std::size_t line_number, std::string_view line) {
    if (found == 0 && is_bad(line)) found = line_number;
  });
  return found;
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

std::string to_windows_1252(std::string_view text, SourceEncoding encoding, const std::string& path,
                            const std::function<void(const std::string&)>& warn) {
  if (encoding == SourceEncoding::kWindows1252) {
    if (has_high_byte(text) && is_utf8(text)) {
      warn(path + ": line " + std::to_string(first_bad_line(text, has_high_byte)) +
           ": read as Windows-1252, but the file is valid UTF-8 (give --encoding utf-8 if it is "
           "meant so)");
    }
    return std::string(text);
  }
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  const auto fail = [&](std::size_t line_number, const char* problem) {
    throw ToolError(path + ": line " + std::to_string(line_number) + ": " + problem);
  };
  // A line feed is never part of a UTF-8 sequence, so a fault of the text is a fault of a line.
  if (!is_utf8(text)) {
    fail(first_bad_line(text, [](std::string_view line) { return !is_utf8(line); }),
         "not valid UTF-8");
  }
  const platform::Text characters = platform::from_utf8(text);
  std::string converted = platform::to_ansi(characters);
  if (platform::from_ansi(converted) != characters) {
    const std::size_t line = first_bad_line(text, [](std::string_view line) {
      const platform::Text line_characters = platform::from_utf8(line);
      return platform::from_ansi(platform::to_ansi(line_characters)) != line_characters;
    });
    fail(line, "a character that Windows-1252 lacks");
  }
  return converted;
}

}  // namespace tools
