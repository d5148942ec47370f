// The one walker of the lines of a text file: lines end with LF or CR LF, the last one may lack
// its end, and empty lines are skipped.
#ifndef ZZ_PLATFORM_TEXT_TEXT_LINES_H_
#define ZZ_PLATFORM_TEXT_TEXT_LINES_H_

#include <cstddef>
#include <string_view>

namespace platform {

// Calls `visit(line_number, line)` for every non-empty line of `text`, without its line end;
// lines are numbered from 1, empty ones included.
template <typename Visit>
void for_each_line(std::string_view text, Visit visit) {
  std::size_t line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) visit(line_number, line);
  }
}

}  // namespace platform

#endif  // ZZ_PLATFORM_TEXT_TEXT_LINES_H_
