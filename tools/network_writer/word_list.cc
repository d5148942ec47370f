// Parses word lists of "form TAB analysis" lines.
#include "tools/network_writer/word_list.h"

#include "platform/text/message_text.h"
#include "platform/text/text_lines.h"
#include "tools/network_writer/byte_encoding.h"
#include "tools/notation/notation_check.h"

namespace network_writer {
namespace {

// printable_ansi escapes unprintable bytes, so the tests see a TAB as \t and a 0 byte as \x00
// inside the quotes.
std::string quoted(std::string_view text) { return "\"" + platform::printable_ansi(text) + "\""; }

std::string where(size_t line_number) {
  return "word list line " + std::to_string(line_number) + ": ";
}

}  // namespace

std::vector<WordEntry> parse_word_list(std::string_view text) {
  std::vector<WordEntry> entries;
  // Line numbers start at 1 and count skipped empty lines, so a message names the line as it
  // stands in the text.
  platform::for_each_line(text, [&](size_t line_number, std::string_view line) {
    // Throwing inside the callback stops the parse at the first bad line, and no entries are
    // returned.
    const auto fail = [&](const std::string& problem) {
      throw WriteError(where(line_number) + problem + ": " + quoted(line));
    };
    // The order of the checks picks the message: a line with no TAB reports that even if it also
    // holds a 0 byte.
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) fail("no TAB between form and analysis");
    if (line.find('\t', tab + 1) != std::string_view::npos) fail("more than one TAB");
    if (line.find('\0') != std::string_view::npos) fail("a 0 byte");
    if (tab == 0) fail("empty form");
    // The CR is already gone, so "b\t\r" ends in its TAB and is reported as an empty analysis.
    if (tab + 1 == line.size()) fail("empty analysis");
    entries.push_back(
        {std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)), line_number});
  });
  return entries;
}

void check_analyses(const std::vector<WordEntry>& entries) {
  // Stops at the first entry without "/". Only the presence of "/" is checked, so "IZE/a/b"
  // passes.
  for (const WordEntry& entry : entries) {
    if (entry.analysis.find('/') == std::string::npos) {
      throw WriteError(where(entry.line) + "no \"/\" between the category tag and the lemma: " +
                       quoted(entry.surface + "\t" + entry.analysis));
    }
  }
}

std::vector<std::string> notation_warnings(const std::vector<WordEntry>& entries) {
  std::vector<std::string> warnings;
  for (const WordEntry& entry : entries) {
    // Without "/", find returns npos, and npos + 1 wraps to 0, so the whole analysis is taken as
    // the lemma.
    const std::string_view lemma =
        std::string_view(entry.analysis).substr(entry.analysis.find('/') + 1);
    const std::pair<const char*, std::string_view> words[] = {{"form", entry.surface},
                                                              {"lemma", lemma}};
    for (const auto& [what, word] : words) {
      // notation_of returns a value only when the notation changes the word, so an entry gives
      // zero, one or two warnings, the form's first.
      if (const std::optional<std::string> written = tools::notation_of(word)) {
        warnings.push_back(where(entry.line) + "the " + what + " " + quoted(word) +
                           " is not in the lemmatizer notation, so no lookup " +
                           (what == std::string_view("form") ? "asks for it" : "finds it") +
                           " (written so, it is " + quoted(*written) + ")");
      }
    }
  }
  return warnings;
}

}  // namespace network_writer
