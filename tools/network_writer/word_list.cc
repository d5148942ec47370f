// Parses word lists of "form TAB analysis" lines.
#include "tools/network_writer/word_list.h"

#include "platform/text/text_lines.h"
#include "tools/network_writer/byte_encoding.h"

namespace network_writer {
namespace {

[[noreturn]] void fail_at(size_t line_number, const std::string& problem) {
  throw WriteError("word list line " + std::to_string(line_number) + ": " + problem);
}

}  // namespace

std::vector<WordEntry> parse_word_list(std::string_view text) {
  std::vector<WordEntry> entries;
  platform::for_each_line(text, [&](size_t line_number, std::string_view line) {
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) fail_at(line_number, "no TAB between form and analysis");
    if (line.find('\t', tab + 1) != std::string_view::npos) {
      fail_at(line_number, "more than one TAB");
    }
    if (line.find('\0') != std::string_view::npos) fail_at(line_number, "a 0 byte");
    if (tab == 0) fail_at(line_number, "empty form");
    if (tab + 1 == line.size()) fail_at(line_number, "empty analysis");
    entries.push_back({std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))});
  });
  return entries;
}

}  // namespace network_writer
