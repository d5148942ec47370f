// Running a checked script against the in-memory word processor and its add-ins.
#include "host/session.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/console_text.h"
#include "host/steps.h"
#include "platform/errors/runtime_error.h"
#include "platform/registry/registry_file.h"
#include "platform/text/text.h"

namespace host {
namespace {

bool explicit_life_cycle(const std::vector<ScriptStep>& steps) {
  for (const ScriptStep& step : steps) {
    const std::string& name = step.words[0];
    if (name == "start" || name == "connect-registered" || name == "quit") return true;
  }
  return false;
}

// Returns `steps` with the implicit start and quit when the script has no life cycle of its own.
std::vector<ScriptStep> with_life_cycle(std::vector<ScriptStep> steps) {
  if (explicit_life_cycle(steps)) return steps;
  // The registrations come first, so that the start finds them.
  auto first = steps.begin();
  while (first != steps.end() && first->words[0] == "register") ++first;
  steps.insert(first, ScriptStep{{"start"}, 0});
  steps.push_back(ScriptStep{{"quit"}, 0});
  return steps;
}

void report_fatal(const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "word_host: %s\n", message.c_str());
}

// The desktop of every window of the process. It outlives the run: the add-in keeps its
// windows until the process ends.
platform::forms::Desktop& process_desktop() {
  static platform::forms::Desktop desktop;
  return desktop;
}

}  // namespace

Session::Session(RunSettings settings)
    : settings_(std::move(settings)),
      word_(platform::word::Application::Create()),
      addins_(std::make_shared<AddinHost>(word_, platform::registry::RegistryStore(), stdout)) {
  word_->SetMacroTarget(addins_);
  platform::forms::set_current_desktop(&process_desktop());
  word_->SetDesktop(&process_desktop());
  if (settings_.browser_engine_factory) {
    process_desktop().set_browser_engine_factory(settings_.browser_engine_factory);
  }
  // Status-bar texts print as they are shown, so they keep their place among message boxes.
  word_->SetStatusBarListener([](const std::u16string& text) {
    std::printf("status \"%s\"\n", platform::to_utf8(text).c_str());
  });
  // The add-in ends its start silently when its template cannot be installed; the person
  // running the word processor learns why here.
  word_->AddIns()->SetFailureListener(
      [](const std::u16string& problem) { report_fatal(platform::to_utf8(problem)); });
}

platform::forms::Desktop& Session::desktop() const { return process_desktop(); }

std::string Session::registry_path() const {
  try {
    return settings_.registry_file.empty() ? platform::registry::registry_file_path()
                                           : settings_.registry_file;
  } catch (const platform::registry::RegistryError& error) {
    throw HostError(error.what(), kUsageStatus);
  }
}

platform::registry::RegistryStore Session::read_registry(bool may_be_missing) const {
  const std::string path = registry_path();
  struct stat status;
  if (!may_be_missing && stat(path.c_str(), &status) != 0 && errno == ENOENT) {
    throw HostError("registry file '" + printable(path) + "': " + std::strerror(ENOENT) +
                        " (--register LIBRARY makes it)",
                    kDataStatus);
  }
  try {
    return platform::registry::load_registry_file(path);
  } catch (const platform::registry::RegistryError& error) {
    throw HostError(error.what(), kDataStatus);
  }
}

int run_script(const std::vector<ScriptStep>& steps, const RunSettings& settings) {
  const std::string script =
      settings.script_name.empty() ? "" : printable(settings.script_name) + " ";
  std::vector<CheckedStep> checked;
  try {
    checked = check_steps(with_life_cycle(steps));
  } catch (const ScriptError& error) {
    report_fatal(script + error.what());
    return error.status();
  }
  Session session(settings);
  std::vector<std::string> failed;  // each failed step as the last line names it
  for (const CheckedStep& step : checked) {
    std::printf("> %s\n", step.source.c_str());
    std::fflush(stdout);  // before what the step writes on standard error
    const std::string name(step.row->name);
    const std::string line = step.line > 0 ? "line " + std::to_string(step.line) : "";
    try {
      step.row->run(session, step.args);
    } catch (const platform::RuntimeError& error) {
      report_error(stdout, "", error);
    } catch (const StepFailure& failure) {
      if (*failure.what() != '\0') std::printf("%s\n", failure.what());
      failed.push_back(line.empty() ? name : line + " " + name);
    } catch (const HostError& error) {
      const std::string where = line.empty() ? "" : script + line + ": " + name + ": ";
      report_fatal(where + error.what());
      return error.status();
    } catch (const std::exception& error) {
      // No step may end the word processor: any other failure is shown and the run goes on.
      std::printf("failure: %s\n", error.what());
      failed.push_back(line.empty() ? name : line + " " + name);
    }
    std::fflush(stdout);
  }
  if (failed.empty()) return 0;
  std::string list;
  for (const std::string& each : failed) list += (list.empty() ? "" : ", ") + each;
  const std::string of_script =
      settings.script_name.empty() ? "" : printable(settings.script_name) + ": ";
  report_fatal(of_script + std::to_string(failed.size()) + " of " + std::to_string(checked.size()) +
               " steps failed: " + list);
  return kDataStatus;
}

}  // namespace host
