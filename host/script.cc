// Splitting a script into its steps.
#include "host/script.h"

#include <map>

#include "host/console_text.h"

namespace host {
namespace {

// parse_script drops this only at the very start of the text, not at the start of each line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// '\r' counts as blank, so lines ended by "\r\n" split like those ended by "\n"; a newline never
// reaches here, because parse_script splits the lines first.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool needs_quotes(const std::string& word) {
  // An empty word, or one starting with '#', is quoted; otherwise the written line would drop it
  // or read as a comment.
  if (word.empty() || word[0] == '#') return true;
  for (char c : word) {
    if (is_blank(c) || c == '"' || c == '\\' || c == '\n') return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> split_step(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (is_blank(line[i])) {
      ++i;
      continue;
    }
    std::string word;
    // Only a word starting with '"' is a text: a quote inside a bare word, as in a"b, stays part
    // of that word.
    if (line[i] != '"') {
      while (i < line.size() && !is_blank(line[i])) word += line[i++];
      words.push_back(word);
      continue;
    }
    ++i;
    while (true) {
      if (i >= line.size()) throw ScriptError("unterminated text");
      char c = line[i++];
      // A text may be followed directly by more characters: "ab"cd splits into the two words ab
      // and cd.
      if (c == '"') break;
      if (c != '\\') {
        word += c;
        continue;
      }
      if (i >= line.size()) throw ScriptError("unterminated text");
      // Only these four escapes exist; \t, for one, throws.
      static const std::map<char, char> kEscapes = {
          {'"', '"'}, {'\\', '\\'}, {'n', '\n'}, {'r', '\r'}};
      auto escape = kEscapes.find(line[i++]);
      if (escape == kEscapes.end()) throw ScriptError("bad escape in a text");
      word += escape->second;
    }
    words.push_back(word);
  }
  return words;
}

std::string step_source(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    if (!needs_quotes(word)) {
      line += word;
      continue;
    }
    line += '"';
    for (char c : word) {
      if (c == '"' || c == '\\') {
        line += '\\';
        line += c;
      } else if (c == '\n') {
        line += "\\n";
      } else if (c == '\r') {
        line += "\\r";
      } else {
        line += c;
      }
    }
    line += '"';
  }
  return line;
}

std::vector<ScriptStep> parse_script(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<ScriptStep> steps;
  size_t line_number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++line_number;
    const std::string where = "line " + std::to_string(line_number) + ": ";
    if (!is_utf8(line)) throw ScriptError(where + "not UTF-8: " + platform::printable(line));
    try {
      std::vector<std::string> words = split_step(line);
      // Blank lines, and those whose first word starts with '#', still count in the line numbers;
      // a quoted "#x" as the first word is skipped too, since the check sees the words, not the
      // source.
      if (!words.empty() && words[0][0] != '#') steps.push_back({std::move(words), line_number});
    } catch (const ScriptError& error) {
      throw ScriptError(where + error.what());
    }
  }
  return steps;
}

}  // namespace host
