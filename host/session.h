// One run of the word processor's script: the in-memory word processor with its add-ins, what
// the steps act on, and the loop that runs the checked steps.
#ifndef ZZ_HOST_SESSION_H_
#define ZZ_HOST_SESSION_H_

#include <memory>
#include <string>
#include <vector>

#include "host/addin_host.h"
#include "host/document_file.h"
#include "host/script.h"
#include "platform/forms/desktop.h"
#include "platform/registry/registry_store.h"
#include "platform/word/application.h"

namespace host {

struct RunSettings {
  std::string registry_file;                   // empty: the registry file's usual place
  Encoding encoding = Encoding::kWindows1252;  // of the document files
  std::string script_name;  // names the script in messages; empty for steps of the options
  // Makes the web windows' browser engines; empty: the desktop's headless scripted engines.
  platform::forms::BrowserEngineFactory browser_engine_factory;
};

class Session {
 public:
  explicit Session(RunSettings settings);

  const RunSettings& settings() const { return settings_; }
  platform::word::Application& word() const { return *word_; }
  AddinHost& addins() const { return *addins_; }
  // The desktop of the add-ins' windows.
  platform::forms::Desktop& desktop() const;

  // Returns the registry file's path. Throws HostError when none is set.
  std::string registry_path() const;
  // Returns what the registry file holds. Throws HostError (a data error) with the cause when
  // it cannot be read or is damaged, or, unless `may_be_missing` (a registration, which makes
  // it), when it does not exist.
  platform::registry::RegistryStore read_registry(bool may_be_missing = false) const;

  // The document files opened in this run, in their order.
  const std::vector<std::string>& document_files() const { return document_files_; }
  void add_document_file(const std::string& path) { document_files_.push_back(path); }

 private:
  RunSettings settings_;
  std::vector<std::string> document_files_;
  std::shared_ptr<platform::word::Application> word_;
  std::shared_ptr<AddinHost> addins_;
};

// Checks `steps` against the step table, then runs them against a new word processor and
// prints to standard output what each shows: its own line ("> " and the step), the popups,
// the status-bar texts, the message boxes (the add-in prints its own there too) and the
// failures of the word processor's members. A script that holds none of start,
// connect-registered and quit is run between an implicit start (after its first registrations)
// and an implicit quit. A usage or data error ends the run with one message on standard
// error. A step that fails (StepFailure, or an unexpected exception) prints its message and
// the run goes on; the run then ends with a line on standard error that counts and names the
// failed steps. Returns the exit status: 0, that of the error, or kDataStatus after failed
// steps (host_error.h).
int run_script(const std::vector<ScriptStep>& steps, const RunSettings& settings);

}  // namespace host

#endif  // ZZ_HOST_SESSION_H_
