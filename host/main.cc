// The word processor's command line: starts the in-memory word processor with the add-ins of
// the registry file, opens a document, places the cursor, runs the template's macros of the
// lookup popups, prints the popups, the message boxes and the status-bar texts, and shuts down;
// or runs a script of such steps (script.h, steps.h).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/console_text.h"
#include "host/document_file.h"
#include "host/input_file.h"
#include "host/session.h"
#include "host/steps.h"
#include "platform/forms_qt/application.h"
#include "platform/forms_qt_web/web_engine_browser.h"
#include "platform/output_files/temporary_files.h"

namespace {

using host::HostError;
using host::kUsageStatus;

constexpr char kUsage[] =
    "usage: word_host [OPTION]... --script FILE\n"
    "       word_host [OPTION]... (--text TEXT | --file PATH) [--language ID]\n"
    "                 [--span START:END:ID]... [--cursor N | --select START:END]\n"
    "                 [--popup bar|menu|both]\n"
    "\n"
    "Runs the word processor with the add-ins registered in the registry file, on a script of\n"
    "steps or on one document, and prints what it shows: popups, message boxes, status texts.\n"
    "\n"
    "  --registry FILE     the registry file (default: $ZZ_REGISTRY_FILE)\n"
    "  --register LIBRARY  register the add-in library LIBRARY first (may be repeated)\n"
    "  --script FILE       run the steps of FILE (UTF-8)\n"
    "  --text TEXT         open a document holding TEXT\n"
    "  --file PATH         open the document file PATH\n"
    "  --encoding NAME     the documents' encoding: windows-1252 (default) or utf-8\n"
    "  --language ID       the document's Word language id (default 1069, Basque)\n"
    "  --span START:END:ID the language of the characters [START, END)\n"
    "  --cursor N          put the cursor before character N\n"
    "  --select START:END  select the characters [START, END)\n"
    "  --popup WHICH       the popups to refresh and print: bar, menu or both (default)\n"
    "  --gui               after the steps, show the windows they opened and let a person use\n"
    "                      them until the last is closed (needs a window system); web windows\n"
    "                      load real pages\n"
    "  --web-engine        web windows load real pages, as with --gui, but nothing is shown\n"
    "                      and no person is asked (Qt's offscreen platform unless\n"
    "                      QT_QPA_PLATFORM names another)\n"
    "  --help              print this help and exit\n"
    "\n"
    "Steps of a script:\n";

// The first lines of the usage: the forms of the command.
std::string usage_forms() {
  const std::string usage = kUsage;
  return usage.substr(0, usage.find("\n\n") + 1);
}

[[noreturn]] void usage_error(const std::string& message) {
  throw HostError(message + "\n" + usage_forms() + "word_host --help tells more", kUsageStatus);
}

// Returns the whole numbers of `value` separated by ":", exactly `count` of them, none negative.
std::vector<std::string> numbers_of(const std::string& option, const std::string& value,
                                    size_t count) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t colon = value.find(':', start);
    parts.push_back(value.substr(start, colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  bool good = parts.size() == count;
  for (const std::string& part : parts) {
    good = good && !part.empty() && part.size() <= 9 &&
           part.find_first_not_of("0123456789") == std::string::npos;
  }
  if (!good) {
    const char* form = count == 1 ? "N" : count == 2 ? "START:END" : "START:END:ID";
    usage_error(option + ": bad value '" + host::printable(value) + "' (" + form +
                ", whole numbers from 0)");
  }
  return parts;
}

// Returns the START:END... numbers of `value`, as numbers_of gives them, after checking that
// END is not before START.
std::vector<std::string> range_of(const std::string& option, const std::string& value,
                                  size_t count) {
  std::vector<std::string> parts = numbers_of(option, value, count);
  if (std::stol(parts[1]) < std::stol(parts[0])) {
    usage_error(option + ": bad value '" + value + "' (END " + parts[1] + " is before START " +
                parts[0] + ")");
  }
  return parts;
}

struct Options {
  std::string registry_file;
  std::vector<std::string> registrations;
  std::optional<std::string> script_file;
  std::vector<std::string> document;  // the open step
  std::string language = "1069";
  host::Encoding encoding = host::Encoding::kWindows1252;
  std::vector<std::vector<std::string>> spans;
  std::vector<std::string> placement;
  std::string popup = "both";
  bool document_options = false;  // one of --language, --span, --cursor, --select, --popup
  bool help = false;
  bool gui = false;
  bool web_engine = false;
};

Options parse_options(int argc, char** argv) {
  Options options;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    // The command takes no operands: after "--" every word is one too many.
    if (options_ended || !option.starts_with("--")) {
      usage_error("unexpected argument '" + host::printable(option) + "'");
    }
    if (option == "--") {
      options_ended = true;
      continue;
    }
    if (option == "--help") {
      options.help = true;
      continue;
    }
    if (option == "--gui") {
      options.gui = true;
      continue;
    }
    if (option == "--web-engine") {
      options.web_engine = true;
      continue;
    }
    std::optional<std::string> inline_value;
    if (const size_t equals = option.find('='); equals != std::string::npos) {
      inline_value = option.substr(equals + 1);
      option.resize(equals);
    }
    static const std::vector<std::string> kKnown = {
        "--registry", "--register", "--script", "--text",   "--file", "--encoding",
        "--language", "--span",     "--cursor", "--select", "--popup"};
    if (std::find(kKnown.begin(), kKnown.end(), option) == kKnown.end()) {
      usage_error("unknown option " + host::printable(option));
    }
    if (!inline_value && i + 1 >= argc) usage_error(option + " needs a value");
    const std::string value = inline_value ? *inline_value : argv[++i];
    if (!host::is_utf8(value))
      usage_error(option + ": the value is not UTF-8: " + host::printable(value));
    if (option == "--registry") {
      options.registry_file = value;
    } else if (option == "--register") {
      options.registrations.push_back(value);
    } else if (option == "--script" || option == "--text" || option == "--file") {
      if (options.script_file || !options.document.empty()) {
        usage_error("give one of --script, --text and --file, once");
      }
      if (option == "--script") {
        options.script_file = value;
      } else {
        options.document = {option == "--text" ? "open" : "open-file", value};
      }
    } else if (option == "--encoding") {
      std::optional<host::Encoding> encoding = host::encoding_named(value);
      if (!encoding)
        usage_error("--encoding: unknown encoding '" + value + "' (windows-1252 or utf-8)");
      options.encoding = *encoding;
    } else if (option == "--popup") {
      if (value != "bar" && value != "menu" && value != "both") {
        usage_error("--popup: bad value '" + value + "' (bar, menu or both)");
      }
      options.popup = value;
      options.document_options = true;
    } else {
      options.document_options = true;
      if (option == "--language") {
        options.language = numbers_of(option, value, 1)[0];
      } else if (option == "--span") {
        std::vector<std::string> span = range_of(option, value, 3);
        span.insert(span.begin(), "language");
        options.spans.push_back(span);
      } else {
        if (!options.placement.empty()) usage_error("give one of --cursor and --select, once");
        std::vector<std::string> place =
            option == "--cursor" ? numbers_of(option, value, 1) : range_of(option, value, 2);
        place.insert(place.begin(), option == "--cursor" ? "cursor" : "select");
        options.placement = place;
      }
    }
  }
  return options;
}

// Returns the steps that the options ask for, built word by word, so that no value can
// become a step of its own.
std::vector<host::ScriptStep> steps_of(const Options& options) {
  std::vector<host::ScriptStep> steps;
  for (const std::string& library : options.registrations) steps.push_back({{"register", library}});
  if (options.script_file) {
    for (host::ScriptStep& step : host::parse_script(host::read_input_file(*options.script_file))) {
      steps.push_back(std::move(step));
    }
    // The windows are shown before the script's quit, which closes them.
    auto quit = std::find_if(steps.begin(), steps.end(),
                             [](const host::ScriptStep& step) { return step.words[0] == "quit"; });
    if (options.gui) steps.insert(quit, {{"interact"}});
    return steps;
  }
  std::vector<std::string> open = options.document;
  open.push_back(options.language);
  steps.push_back({open});
  for (const auto& span : options.spans) steps.push_back({span});
  if (!options.placement.empty()) steps.push_back({options.placement});
  if (options.popup != "menu") steps.push_back({{"refresh", "bar"}});
  if (options.popup != "bar") steps.push_back({{"refresh", "menu"}});
  if (options.gui) steps.push_back({{"interact"}});
  return steps;
}

}  // namespace

int main(int argc, char** argv) {
  // Owns the application that the windows make, and ends it, with the browser engine's pages
  // and profile before it, when main returns.
  platform::forms_qt::ApplicationScope application;
  // A screenshot being written when the run is interrupted leaves no temporary file.
  platform::remove_temporary_files_on_signals();
  try {
    const Options options = parse_options(argc, argv);
    if (options.help) {
      std::printf("%s%s", kUsage, host::steps_help().c_str());
      return 0;
    }
    if (!options.script_file && options.document.empty()) {
      usage_error("give --script, --text or --file");
    }
    if (options.script_file && options.document_options) {
      usage_error("--language, --span, --cursor, --select and --popup go with --text or --file");
    }
    if (const char* platform = std::getenv("QT_QPA_PLATFORM");
        !options.gui && (platform == nullptr || *platform == '\0')) {
      // Nothing of this run is shown: whatever draws (screenshots, the browser engine, a help
      // viewer started from a window) draws on Qt's offscreen platform.
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    host::RunSettings settings;
    settings.registry_file = options.registry_file;
    settings.encoding = options.encoding;
    settings.script_name = options.script_file.value_or("");
    if (options.gui || options.web_engine) {
      if (const std::string problem = platform::forms_qt_web::engine_start_problem();
          !problem.empty()) {
        throw HostError(std::string(options.gui ? "--gui" : "--web-engine") + ": " + problem,
                        kUsageStatus);
      }
      // The browser engine needs its application before the first web window is made.
      if (!platform::forms_qt::ensure_application(!options.gui)) {
        throw HostError("no window system to show the windows on (set DISPLAY, or QT_QPA_PLATFORM)",
                        kUsageStatus);
      }
      settings.browser_engine_factory = platform::forms_qt_web::web_engine_factory();
    }
    std::vector<host::ScriptStep> steps;
    try {
      steps = steps_of(options);
    } catch (const host::ScriptError& error) {
      throw HostError(host::printable(*options.script_file) + " " + error.what(), error.status());
    }
    return host::run_script(steps, settings);
  } catch (const HostError& error) {
    std::fprintf(stderr, "word_host: %s\n", error.what());
    return error.status();
  }
}
