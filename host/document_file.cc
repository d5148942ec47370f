// Reading document files into their text and language spans.
#include "host/document_file.h"

#include <charconv>
#include <limits>
#include <string>

#include "host/console_text.h"
#include "host/host_error.h"

namespace host {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Returns whether `line` (line `number` of the file) is "lang ID", storing the id. Throws
// HostError (a data error) naming the line for an id that is a whole number but no language
// id: below 0 or past 32 bits.
bool language_line(std::string_view line, size_t number, int32_t& language) {
  constexpr std::string_view kPrefix = "lang ";
  if (!line.starts_with(kPrefix)) return false;
  std::string_view id = line.substr(kPrefix.size());
  int64_t value = 0;
  // The id is parsed into 64 bits so values past the 32-bit range are still read as numbers and
  // reported; from_chars accepts a leading minus, so "lang -5" reaches the range error, and digits
  // too long even for 64 bits set error to result_out_of_range.
  auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  // An empty id or trailing non-digits, as in "lang 12a" or "lang x", make the line ordinary text.
  if (id.empty() || end != id.data() + id.size()) return false;
  if (error != std::errc() || value < 0 || value > std::numeric_limits<int32_t>::max()) {
    throw HostError("line " + std::to_string(number) + ": the language id " + printable(id) +
                        " is out of range (0 to " +
                        std::to_string(std::numeric_limits<int32_t>::max()) + ")",
                    kDataStatus);
  }
  language = static_cast<int32_t>(value);
  return true;
}

// Folds only ASCII capitals in `name`, so `lower` must already be lowercase.
bool same_letters(std::string_view name, std::string_view lower) {
  if (name.size() != lower.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Encoding> encoding_named(std::string_view name) {
  for (std::string_view known : {"windows-1252", "cp1252"}) {
    if (same_letters(name, known)) return Encoding::kWindows1252;
  }
  for (std::string_view known : {"utf-8", "utf8"}) {
    if (same_letters(name, known)) return Encoding::kUtf8;
  }
  return std::nullopt;
}

DocumentText parse_document(std::string_view bytes, Encoding encoding) {
  DocumentText document;
  if (encoding == Encoding::kUtf8 && bytes.starts_with(kByteOrderMark)) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  int32_t language = 0;
  bool has_language = false;
  size_t start = 0;
  size_t line_number = 0;
  // A final newline adds no empty paragraph, since the loop stops once start reaches the end, but
  // a blank line inside the file does: "a\n\nb" gives "a\r\rb\r".
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    ++line_number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    int32_t id = 0;
    // A "lang" line adds no text but still counts toward line_number, so later errors and
    // utf8_lines name the line as it stands in the file.
    if (language_line(line, line_number, id)) {
      language = id;
      has_language = true;
      continue;
    }
    const int32_t from = static_cast<int32_t>(document.text.size());
    if (encoding == Encoding::kUtf8) {
      if (!is_utf8(line)) {
        throw HostError(
            "line " + std::to_string(line_number) + " is not UTF-8: " + platform::printable(line),
            kDataStatus);
      }
      document.text += platform::from_utf8(line) + u"\r";
    } else {
      // Pure ASCII lines read the same either way, so only lines with high bytes that also decode
      // as UTF-8 are recorded.
      if (has_non_ascii(line) && is_utf8(line)) document.utf8_lines.push_back(line_number);
      document.text += platform::from_ansi(line) + u"\r";
    }
    if (has_language) {
      // Each paragraph gets its own span, from its first character through its paragraph mark,
      // even when the language repeats the previous one.
      document.spans.push_back({from, static_cast<int32_t>(document.text.size()), language});
    }
  }
  return document;
}

}  // namespace host
