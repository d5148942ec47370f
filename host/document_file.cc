// Reading document files into their text and language spans.
#include "host/document_file.h"

#include <charconv>

namespace host {
namespace {

// Returns whether `line` is "lang ID", storing the id.
bool language_line(std::string_view line, int32_t& language) {
  constexpr std::string_view kPrefix = "lang ";
  if (!line.starts_with(kPrefix)) return false;
  std::string_view id = line.substr(kPrefix.size());
  auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), language);
  return error == std::errc() && end == id.data() + id.size();
}

}  // namespace

DocumentText parse_document(std::string_view bytes) {
  DocumentText document;
  int32_t language = 0;
  bool has_language = false;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    int32_t id = 0;
    if (language_line(line, id)) {
      language = id;
      has_language = true;
      continue;
    }
    const int32_t from = static_cast<int32_t>(document.text.size());
    document.text += platform::from_ansi(line) + u"\r";
    if (has_language) {
      document.spans.push_back({from, static_cast<int32_t>(document.text.size()), language});
    }
  }
  return document;
}

}  // namespace host
