// The word processor's script: one step a line, words and double-quoted texts (with \" \\ \n
// and \r escapes), in UTF-8 (a leading byte-order mark is skipped); empty lines and lines
// beginning with "#" are skipped. The steps and their arguments are those of the step table
// (steps.h).
#ifndef ZZ_HOST_SCRIPT_H_
#define ZZ_HOST_SCRIPT_H_

#include <string>
#include <string_view>
#include <vector>

#include "host/host_error.h"

namespace host {

// One step as written: its words, the first being the step's name.
struct ScriptStep {
  std::vector<std::string> words;
  size_t line = 0;  // its line in the script, from 1; 0 for a step made from the options
};

// Returns the words of one line. Throws ScriptError for an unterminated text or a bad escape.
std::vector<std::string> split_step(std::string_view line);

// Returns `words` written as a line of the script, each word that needs it quoted, so that
// splitting the line gives the words back.
std::string step_source(const std::vector<std::string>& words);

// Returns the steps of the script `text`. Throws ScriptError "line N: ..." for a line that is
// not UTF-8 or cannot be split.
std::vector<ScriptStep> parse_script(std::string_view text);

}  // namespace host

#endif  // ZZ_HOST_SCRIPT_H_
