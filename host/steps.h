// The steps of the word processor's script, as one table: each step's name, its arguments
// (checked once, for the whole script, before any step runs) and its handler. The rows come
// from the files that own the steps (document_steps.cc, addin_steps.cc, window_steps.cc,
// web_steps.cc).
#ifndef ZZ_HOST_STEPS_H_
#define ZZ_HOST_STEPS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/script.h"

namespace host {

class Session;

enum class ArgKind {
  kText,    // any word
  kNumber,  // a whole number that fits 32 bits
  kCount,   // a whole number from 0 that fits 32 bits
  kChoice,  // one of the words of `choices`, separated by "|"
  kLetter,  // one character
};

struct ArgumentRule {
  std::string_view name;  // as the help shows it: "PATH", "START"
  ArgKind kind = ArgKind::kText;
  bool optional = false;  // only the last arguments may be optional
  std::string_view choices = {};
};

// The checked arguments of one step, by position after the step's name.
class StepArgs {
 public:
  StepArgs(std::vector<std::string> words, std::vector<int32_t> numbers)
      : words_(std::move(words)), numbers_(std::move(numbers)) {}

  bool has(size_t i) const { return i < words_.size(); }
  const std::string& text(size_t i) const { return words_.at(i); }
  // Requires the argument to be of kind kNumber or kCount.
  int32_t number(size_t i) const { return numbers_.at(i); }
  // The number of an optional argument, or `fallback` when it is not given.
  int32_t number_or(size_t i, int32_t fallback) const { return has(i) ? number(i) : fallback; }

 private:
  std::vector<std::string> words_;
  std::vector<int32_t> numbers_;  // 0 for the arguments that are no numbers
};

struct StepRow {
  std::string_view name;
  std::vector<ArgumentRule> args;
  void (*run)(Session& session, const StepArgs& args);
  std::string_view help;
};

struct CheckedStep {
  const StepRow* row;
  StepArgs args;
  std::string source;  // the step as a line of the script
  size_t line;         // as in ScriptStep
};

// The rows of the steps on documents and the selection, of the steps on the add-ins and the
// word processor's life, of the steps on the add-ins' windows, and of the steps on the web
// windows' menus and pages.
std::vector<StepRow> document_steps();
std::vector<StepRow> addin_steps();
std::vector<StepRow> window_steps();
std::vector<StepRow> web_steps();

// Returns every step, in the order of the help.
const std::vector<StepRow>& step_table();

// Returns `steps` checked against the table: a known name, the number and kind of the
// arguments (a number within its range), at most one connection of the registered add-ins
// ("start" or "connect-registered"), and no step after "quit". Throws ScriptError naming the
// line and the step.
std::vector<CheckedStep> check_steps(const std::vector<ScriptStep>& steps);

// Returns the table as the help lists it: one step a line with its arguments and what it does.
std::string steps_help();

}  // namespace host

#endif  // ZZ_HOST_STEPS_H_
