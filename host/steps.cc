// The step table and the check of a script against it.
#include "host/steps.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "host/console_text.h"
#include "platform/text/text.h"

namespace host {
namespace {

// Choices are separated by '|', and the word must equal one whole piece: "a|bc" takes "bc" but not
// "b". The last piece is the rest after the last bar.
bool is_choice(std::string_view choices, std::string_view word) {
  while (true) {
    const size_t bar = choices.find('|');
    if (choices.substr(0, bar) == word) return true;
    if (bar == std::string_view::npos) return false;
    choices.remove_prefix(bar + 1);
  }
}

bool connects_registered(const StepRow& row) {
  return row.name == "start" || row.name == "connect-registered";
}

// Optional arguments are bracketed, and a choice argument shows its pieces instead of a name, e.g.
// "x n [a|b]".
std::string usage_of(const StepRow& row) {
  std::string usage(row.name);
  for (const ArgumentRule& arg : row.args) {
    usage += ' ';
    usage += arg.optional ? "[" : "";
    usage += arg.kind == ArgKind::kChoice ? std::string(arg.choices) : std::string(arg.name);
    usage += arg.optional ? "]" : "";
  }
  return usage;
}

// Returns `word` as the number that `arg` (kNumber or kCount) takes. Throws ScriptError for a
// word that is no whole number, or one outside the argument's range, naming the range.
int32_t number_of(const std::string& step, const ArgumentRule& arg, const std::string& word) {
  const std::string what = step + ": " + std::string(arg.name) + " ";
  const char* end = word.data() + word.size();
  int64_t number = 0;
  // Parsing into int64_t lets a word past the int32 range, or even past int64's
  // (result_out_of_range), reach the range error rather than the not-a-number one; a leading '+'
  // fails as no whole number.
  auto [stop, error] = std::from_chars(word.data(), end, number);
  if (word.empty() || stop != end ||
      (error != std::errc() && error != std::errc::result_out_of_range)) {
    throw ScriptError(what + "is not a whole number: " + printable(word));
  }
  const int64_t lowest = arg.kind == ArgKind::kCount ? 0 : std::numeric_limits<int32_t>::min();
  constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
  // The sign picks the bound to name: for a count, "-1" gives "at least 0", and "3000000000" gives
  // "at most 2147483647".
  const bool negative = word[0] == '-';
  if (error == std::errc::result_out_of_range || number < lowest || number > kHighest) {
    throw ScriptError(
        what + "is out of range (" +
        (negative ? "at least " + std::to_string(lowest) : "at most " + std::to_string(kHighest)) +
        "): " + printable(word));
  }
  return static_cast<int32_t>(number);
}

CheckedStep check_step(const ScriptStep& step) {
  const std::string& name = step.words[0];
  const StepRow* row = nullptr;
  for (const StepRow& candidate : step_table()) {
    // The search does not stop at a match, so if names repeat in the table the last row wins.
    if (candidate.name == name) row = &candidate;
  }
  if (row == nullptr) throw ScriptError("unknown step " + printable(name));
  const size_t given = step.words.size() - 1;
  size_t required = 0;
  for (const ArgumentRule& arg : row->args) required += arg.optional ? 0 : 1;
  // Arguments match rules by position, so leaving out optional ones drops rules from the end of
  // the row.
  if (given < required || given > row->args.size()) {
    throw ScriptError(name + ": " + (given < required ? "too few" : "too many") + " arguments (" +
                      usage_of(*row) + ")");
  }
  std::vector<std::string> words(step.words.begin() + 1, step.words.end());
  // numbers runs alongside words, holding 0 for each argument that is not a number.
  std::vector<int32_t> numbers(words.size(), 0);
  for (size_t i = 0; i < words.size(); ++i) {
    const ArgumentRule& arg = row->args[i];
    const std::string& word = words[i];
    if (arg.kind == ArgKind::kNumber || arg.kind == ArgKind::kCount) {
      numbers[i] = number_of(name, arg, word);
    } else if (arg.kind == ArgKind::kLetter && platform::from_utf8(word).size() != 1) {
      throw ScriptError(name + ": " + std::string(arg.name) + " is one character, not " +
                        printable(word));
    } else if (arg.kind == ArgKind::kChoice && !is_choice(arg.choices, word)) {
      throw ScriptError(name + ": " + printable(word) + " is not one of " +
                        std::string(arg.choices));
    }
  }
  // The source is rebuilt from the words, so the "> " line that run_script prints is step_source's
  // spelling, not the script's own.
  return {row, StepArgs(std::move(words), std::move(numbers)), step_source(step.words), step.line};
}

}  // namespace

const std::vector<StepRow>& step_table() {
  // Built once, on the first call; the order of the four groups is the order of steps_help.
  static const std::vector<StepRow> table = [] {
    std::vector<StepRow> rows = addin_steps();
    for (StepRow& row : document_steps()) rows.push_back(std::move(row));
    for (StepRow& row : window_steps()) rows.push_back(std::move(row));
    for (StepRow& row : web_steps()) rows.push_back(std::move(row));
    return rows;
  }();
  return table;
}

std::vector<CheckedStep> check_steps(const std::vector<ScriptStep>& steps) {
  std::vector<CheckedStep> checked;
  size_t connected_on = 0;  // the line of the first connection of the registered add-ins
  bool connected = false;
  std::optional<size_t> quit_on;  // the line of "quit", once the script has one
  for (const ScriptStep& step : steps) {
    const std::string where = step.line > 0 ? "line " + std::to_string(step.line) + ": " : "";
    // Any step after quit fails the check, so a second quit does too.
    if (quit_on) {
      // The word processor has shut its add-ins down: nothing a step does could show them.
      throw ScriptError(where + step.words[0] + ": no step may follow quit" +
                        (*quit_on > 0 ? " (line " + std::to_string(*quit_on) + ")" : ""));
    }
    if (step.words[0] == "quit") quit_on = step.line;
    try {
      checked.push_back(check_step(step));
    } catch (const ScriptError& error) {
      throw ScriptError(where + error.what());
    }
    // Only start and connect-registered connect the registered add-ins, and only one of them may
    // appear in a script, and only once.
    if (!connects_registered(*checked.back().row)) continue;
    if (connected) {
      throw ScriptError(where + step.words[0] + ": the registered add-ins are connected already" +
                        (connected_on > 0 ? " (line " + std::to_string(connected_on) + ")" : ""));
    }
    connected = true;
    connected_on = step.line;
  }
  return checked;
}

std::string steps_help() {
  constexpr size_t kIndent = 30;
  constexpr size_t kWidth = 100;
  std::string help;
  for (const StepRow& row : step_table()) {
    std::string line = "  " + usage_of(row);
    // The name column is padded to kIndent, with at least one space when the usage is longer.
    line.resize(std::max(line.size() + 1, kIndent), ' ');
    // The text wraps at word boundaries, each further line indented under the first.
    std::string_view text = row.help;
    while (!text.empty()) {
      size_t room = kWidth > line.size() ? kWidth - line.size() : 0;
      // The cut is the last space within the room left before kWidth; when none fits, the whole
      // first word is taken, and that line runs past kWidth. E.g. with the line at 30 characters,
      // the room is 70 and the cut falls at the last space at or before index 70.
      size_t cut = text.size() <= room ? text.size() : text.rfind(' ', room);
      if (cut == std::string_view::npos || cut == 0) cut = std::min(text.find(' '), text.size());
      line += text.substr(0, cut);
      text.remove_prefix(std::min(cut + 1, text.size()));
      help += line + "\n";
      line.assign(kIndent, ' ');
    }
  }
  return help;
}

}  // namespace host
