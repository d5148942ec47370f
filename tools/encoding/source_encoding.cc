// Checks and converts tool sources between UTF-8 and Windows-1252 through the platform codecs.
#include "tools/encoding/source_encoding.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/text/message_text.h"
#include "platform/text/text.h"
#include "platform/text/text_lines.h"
#include "tools/command_line/tool_error.h"

namespace tools {
namespace {

// The UTF-8 form of U+FEFF. to_windows_1252 drops it only at the very start of a UTF-8 source.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How many of the lines that look like UTF-8 are named one by one.
constexpr std::size_t kLinesNamed = 5;

// The path goes through platform::printable with the path characters, so a control character in a
// name is escaped. The files test expects "new\nline" to show as "new\\nline".
std::string shown(const std::string& path) {
  return platform::printable(path, platform::kPathCharacters);
}

// A line of plain ASCII reads the same in both encodings, so only a line with a byte above 0x7F
// that still decodes as UTF-8 counts as a lookalike. "ascii only" draws no warning.
bool looks_like_utf8(std::string_view line) {
  return platform::has_non_ascii(line) && platform::is_utf8(line);
}

// Returns the number of the first line of `text` for which `is_bad` answers true, and the line,
// or 0 and nothing.
template <typename IsBad>
std::pair<std::size_t, std::string_view> first_bad_line(std::string_view text, IsBad is_bad) {
  std::pair<std::size_t, std::string_view> found;
  platform::for_each_line(text, [&](std::size_t line_number, std::string_view line) {
    if (found.first == 0 && is_bad(line)) found = {line_number, line};
  });
  return found;
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  // std::tolower needs a value in unsigned char range, so each byte is cast first. Bytes above
  // 0x7F would otherwise pass in as negative values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

void warn_about_utf8_lines(std::string_view text, const std::string& path,
                           const std::function<void(const std::string&)>& warn) {
  // count keeps growing past kLinesNamed, so the summary gives the total. With 12 lookalike lines
  // there are five named warnings, then "12 lines look like UTF-8".
  std::size_t count = 0;
  platform::for_each_line(text, [&](std::size_t line_number, std::string_view line) {
    if (!looks_like_utf8(line)) return;
    if (++count <= kLinesNamed) {
      warn(shown(path) + ": line " + std::to_string(line_number) +
           ": valid UTF-8 read as Windows-1252: \"" + platform::printable_ansi(line) + "\"");
    }
  });
  // The summary is sent only when at least one line matched, so a file without lookalikes yields
  // no warning at all.
  if (count > 0) {
    warn(shown(path) + ": " + std::to_string(count) + (count == 1 ? " line looks" : " lines look") +
         " like UTF-8 (give --encoding utf-8 if the file is meant so)");
  }
}

// Returns the first character of `characters` that Windows-1252 lacks, as "X" (U+NNNN).
std::string first_character_lacking(const platform::Text& characters) {
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // A high surrogate with a unit after it is taken as a pair. A high surrogate in the last
    // position is taken alone.
    const std::size_t units =
        (characters[i] >= 0xD800 && characters[i] <= 0xDBFF && i + 1 < characters.size()) ? 2 : 1;
    const std::u16string_view character(characters.data() + i, units);
    // A character Windows-1252 has comes back unchanged through to_ansi and from_ansi. Any
    // character that comes back different is the one reported.
    if (platform::from_ansi(platform::to_ansi(character)) == character) continue;
    // U+1F600 arrives as D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x10000 + 0xF400 + 0x200 =
    // 0x1F600.
    const char32_t code = units == 1
                              ? character[0]
                              : 0x10000 + ((character[0] - 0xD800) << 10) + (character[1] - 0xDC00);
    char number[16];
    // %04X pads to at least four hex digits, giving "U+221E" but "U+1F600".
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
    return "\"" + platform::printable(platform::to_utf8(character)) + "\" (" + number + ")";
  }
  // The empty result means every character round-trips. to_windows_1252 uses that to mean the line
  // has no fault.
  return {};
}

}  // namespace

std::optional<SourceEncoding> parse_encoding(std::string_view name) {
  const std::string lower = lower_case(name);
  // lower_case folds the name first, so "UTF-8" and "Windows-1252" match as well.
  if (lower == "windows-1252" || lower == "cp1252") return SourceEncoding::kWindows1252;
  if (lower == "utf-8" || lower == "utf8") return SourceEncoding::kUtf8;
  return std::nullopt;
}

SourceEncoding encoding_option(const std::optional<std::string>& value) {
  // Only an absent option defaults. A present empty string goes to parse_encoding and throws
  // UsageError, as the test checks.
  if (!value) return SourceEncoding::kWindows1252;
  const std::optional<SourceEncoding> encoding = parse_encoding(*value);
  if (!encoding) {
    throw UsageError("--encoding: not an encoding: \"" + platform::printable(*value) + "\" (" +
                     kEncodingNames + ")");
  }
  return *encoding;
}

std::string lacking_in_windows_1252(std::string_view utf8) {
  return first_character_lacking(platform::from_utf8(utf8));
}

std::string to_windows_1252(std::string_view text, SourceEncoding encoding, const std::string& path,
                            const std::function<void(const std::string&)>& warn) {
  // Windows-1252 input is returned byte for byte; it can only draw warnings, never an error.
  if (encoding == SourceEncoding::kWindows1252) {
    warn_about_utf8_lines(text, path, warn);
    return std::string(text);
  }
  // substr clamps to the text's size, so a text shorter than three bytes simply does not match.
  // Only one leading mark is removed.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  // fail always throws, so code after each call to it runs only when that check passed.
  const auto fail = [&](std::pair<std::size_t, std::string_view> line, const std::string& problem) {
    throw ToolError(shown(path) + ": line " + std::to_string(line.first) + ": " + problem);
  };
  // A line feed is never part of a UTF-8 sequence, so a fault of the text is a fault of a line.
  if (!platform::is_utf8(text)) {
    const auto line =
        first_bad_line(text, [](std::string_view l) { return !platform::is_utf8(l); });
    fail(line, "not valid UTF-8: \"" + platform::printable(line.second) + "\"");
  }
  const platform::Text characters = platform::from_utf8(text);
  std::string converted = platform::to_ansi(characters);
  if (platform::from_ansi(converted) != characters) {
    const auto line = first_bad_line(
        text, [](std::string_view l) { return !lacking_in_windows_1252(l).empty(); });
    fail(line, "a character that Windows-1252 lacks: " + lacking_in_windows_1252(line.second));
  }
  return converted;
}

}  // namespace tools
