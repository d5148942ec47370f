// The word processor's script: one step a line, words and double-quoted texts (with \" \\ \n
// and \r escapes); empty lines and lines beginning with "#" are skipped.
//
//   register PATH             register the server library PATH in the registry file
//   start                     load the add-ins registered to load at start-up (connect mode 1)
//                             and tell them start-up is complete
//   connect-registered        only the connections of "start"
//   startup-complete          only the start-up complete of "start"
//   open TEXT [LANGUAGE]      open a document holding TEXT, all in LANGUAGE (default 1069)
//   open-file PATH [LANGUAGE] the same with the document file PATH (document_file.h), whose
//                             "lang" lines set the language of the paragraphs after them
//   language START END ID     set the language of the characters [START, END)
//   type TEXT                 replace the selection by TEXT, the cursor after it
//   cursor N                  put the cursor before character N
//   find TEXT                 put the cursor before the first TEXT of the active document
//   select START END          select the characters [START, END)
//   email                     make the active document an e-mail message
//   version TEXT              set the word processor's version text
//   refresh bar|menu          run the template's macro that refreshes that popup, print it
//   print bar|menu            print that popup
//   close                     close the active document
//   delete-bar NAME           remove a command bar, as another program may do
//   global-addin              print what Global.AddIn gives
//   connect PROGID            connect an add-in while the word processor runs (mode 0)
//   remove PROGID             remove an add-in while the word processor runs on
//   quit                      begin shutdown, then disconnection of every add-in
//
// A script that holds none of start, connect-registered and quit is run between an implicit
// start and an implicit quit.
#ifndef ZZ_HOST_SCRIPT_H_
#define ZZ_HOST_SCRIPT_H_

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Returns the words of one line. Throws ScriptError for an unterminated text or a bad escape.
std::vector<std::string> split_step(std::string_view line);

// Runs the steps of `script` against a new word processor whose registry file is
// `registry_file` (empty: the usual place) and prints to standard output what each shows: the
// popups, the status-bar texts, the message boxes (the add-in prints its own there too) and the
// failures. Returns 0, or 2 when a step is malformed (named on standard output; the run stops).
int run_script(std::string_view script, const std::string& registry_file);

}  // namespace host

#endif  // ZZ_HOST_SCRIPT_H_
