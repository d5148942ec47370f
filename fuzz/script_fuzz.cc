// Fuzz target of the word processor's script reader: a script is read or refused with a
// script error; each step read, written back as a line of the script, reads as the same words;
// and the steps that the step table accepts are written back, as its check gives them, to a
// line that reads as the same words.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/support/check.h"
#include "host/host_error.h"
#include "host/script.h"
#include "host/steps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<host::ScriptStep> steps;
  try {
    steps = host::parse_script(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const host::ScriptError&) {
    return 0;
  }
  for (const host::ScriptStep& step : steps) {
    fuzzing::require(!step.words.empty(), "a step without words");
    fuzzing::require(host::split_step(host::step_source(step.words)) == step.words,
                     "a step written back reads other words");
  }
  try {
    const std::vector<host::CheckedStep> checked = host::check_steps(steps);
    fuzzing::require(checked.size() == steps.size(), "the check gives another number of steps");
    for (std::size_t i = 0; i < checked.size(); ++i) {
      fuzzing::require(host::split_step(checked[i].source) == steps[i].words,
                       "a checked step written back reads other words");
    }
  } catch (const host::ScriptError&) {
  }
  return 0;
}
