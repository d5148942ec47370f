// Cuts and replacements over UTF-16 texts.
#include "addin/core/text_cuts.h"

namespace addin {
namespace {

// Cuts `text` at the places where `haystack` (of the same length as `text`) holds `needle`.
std::vector<platform::Text> cut_at_matches(std::u16string_view text, std::u16string_view haystack,
                                           std::u16string_view needle) {
  std::vector<platform::Text> pieces;
  if (text.empty()) return pieces;
  size_t start = 0;
  for (size_t found; (found = haystack.find(needle, start)) != std::u16string_view::npos;
       start = found + needle.size()) {
    pieces.emplace_back(text.substr(start, found - start));
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

}  // namespace

std::vector<platform::Text> cut(std::u16string_view text, std::u16string_view separator) {
  return cut_at_matches(text, text, separator);
}

std::vector<platform::Text> cut_ignoring_case(std::u16string_view text,
                                              std::u16string_view separator) {
  // Lower casing keeps every length, so positions in the lowered copy are positions in `text`.
  const platform::Text lowered = platform::to_lower(text);
  const platform::Text lowered_separator = platform::to_lower(separator);
  return cut_at_matches(text, lowered, lowered_separator);
}

platform::Text replace_all(std::u16string_view text, std::u16string_view from,
                           std::u16string_view to) {
  platform::Text result;
  size_t start = 0;
  for (size_t found; (found = text.find(from, start)) != std::u16string_view::npos;
       start = found + from.size()) {
    result.append(text.substr(start, found - start));
    result.append(to);
  }
  result.append(text.substr(start));
  return result;
}

}  // namespace addin
