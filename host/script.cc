// Running a script of steps against the in-memory word processor and its add-ins.
#include "host/script.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "host/addin_host.h"
#include "platform/word/application.h"
#include "host/document_file.h"
#include "host/popup_printer.h"
#include "platform/registry/registry_file.h"
#include "platform/errors/runtime_error.h"
#include "platform/com/server_library.h"
#include "platform/text/text.h"

namespace host {
namespace {

using platform::Text;

constexpr char16_t kProductBar[] = u"Trobisk ZA/NO Hiztegia";
constexpr int32_t kBasque = 1069;

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ScriptError("cannot read " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

int32_t number(const std::string& word) {
  try {
    size_t used = 0;
    long long value = std::stoll(word, &used);
    if (used == word.size() && value >= INT32_MIN && value <= INT32_MAX) return static_cast<int32_t>(value);
  } catch (const std::exception&) {
  }
  throw ScriptError("not a number: " + word);
}

class Runner {
 public:
  explicit Runner(std::string registry_file)
      : registry_file_(std::move(registry_file)),
        word_(platform::word::Application::Create()),
        addins_(std::make_shared<AddinHost>(word_, platform::registry::RegistryStore(), stdout)) {
    word_->SetMacroTarget(addins_);
    // Status-bar texts print as they are shown, so they keep their place among message boxes.
    word_->SetStatusBarListener([](const std::u16string& text) {
      std::printf("status \"%s\"\n", platform::to_utf8(text).c_str());
    });
  }

  // Runs one step; throws ScriptError for a malformed one.
  void run(const std::vector<std::string>& step) {
    const std::string& name = step[0];
    auto argument = [&](size_t i) -> const std::string& {
      if (i >= step.size()) throw ScriptError(name + ": missing argument");
      return step[i];
    };
    auto optional_number = [&](size_t i, int32_t fallback) {
      return i < step.size() ? number(step[i]) : fallback;
    };
    std::printf("> %s\n", join(step).c_str());
    try {
      if (name == "register") {
        platform::com::register_library(platform::from_utf8(argument(1)), registry_file_);
      } else if (name == "start") {
        connect_registered();
        addins_->StartupComplete();
      } else if (name == "connect-registered") {
        connect_registered();
      } else if (name == "startup-complete") {
        addins_->StartupComplete();
      } else if (name == "open") {
        word_->Documents()->Add(platform::from_utf8(argument(1)), optional_number(2, kBasque));
      } else if (name == "open-file") {
        const DocumentText document = parse_document(read_file(argument(1)));
        auto opened = word_->Documents()->Add(document.text, optional_number(2, kBasque));
        for (const LanguageSpan& span : document.spans) {
          opened->Range(span.start, span.end)->SetLanguageID(span.language);
        }
      } else if (name == "language") {
        word_->ActiveDocument()->Range(number(argument(1)), number(argument(2)))
            ->SetLanguageID(number(argument(3)));
      } else if (name == "type") {
        auto selection = word_->Selection();
        selection->SetText(platform::from_utf8(argument(1)));
        selection->SetRange(selection->End(), selection->End());
      } else if (name == "cursor") {
        word_->Selection()->SetRange(number(argument(1)), number(argument(1)));
      } else if (name == "find") {
        const Text text = word_->ActiveDocument()->Content()->Text();
        const size_t at = text.find(platform::from_utf8(argument(1)));
        if (at == Text::npos) throw ScriptError("find: no " + argument(1) + " in the document");
        word_->Selection()->SetRange(static_cast<int32_t>(at), static_cast<int32_t>(at));
      } else if (name == "select") {
        word_->Selection()->SetRange(number(argument(1)), number(argument(2)));
      } else if (name == "email") {
        word_->ActiveDocument()->SetKind(platform::word::kDocumentEmail);
      } else if (name == "version") {
        word_->SetVersion(platform::from_utf8(argument(1)));
      } else if (name == "refresh") {
        const bool bar = which_popup(argument(1));
        word_->Run(bar ? u"Kontsulta_Eguneratu" : u"Menuko_Kontsulta_Eguneratu");
        print_popup(bar);
      } else if (name == "print") {
        print_popup(which_popup(argument(1)));
      } else if (name == "close") {
        word_->ActiveDocument()->Close();
      } else if (name == "delete-bar") {
        word_->CommandBars()->Delete(platform::from_utf8(argument(1)));
      } else if (name == "global-addin") {
        std::printf("%s\n", platform::to_utf8(addins_->GlobalAddIn()).c_str());
      } else if (name == "connect") {
        reload_store();
        addins_->Connect(platform::from_utf8(argument(1)), platform::com::ConnectMode::kAfterStartup);
      } else if (name == "remove") {
        addins_->Remove(platform::from_utf8(argument(1)));
      } else if (name == "quit") {
        addins_->Shutdown();
      } else {
        throw ScriptError("unknown step " + name);
      }
    } catch (const platform::RuntimeError& error) {
      std::printf("%s\n", describe_error(error.number(), error.source(), error.description()).c_str());
    } catch (const platform::registry::RegistryError& error) {
      std::printf("registry: %s\n", error.what());
    }
    std::fflush(stdout);
  }

 private:
  static std::string join(const std::vector<std::string>& step) {
    std::string line;
    for (const std::string& word : step) line += (line.empty() ? "" : " ") + word;
    return line;
  }

  static bool which_popup(const std::string& word) {
    if (word == "bar") return true;
    if (word == "menu") return false;
    throw ScriptError("a popup is bar or menu, not " + word);
  }

  void reload_store() {
    addins_->SetStore(platform::registry::load_registry_file(
        registry_file_.empty() ? platform::registry::registry_file_path() : registry_file_));
  }

  void connect_registered() {
    reload_store();
    const std::string file = registry_file_.empty() ? platform::registry::registry_file_path() : registry_file_;
    for (const Text& prog_id : startup_addins(platform::registry::load_registry_file(file))) {
      addins_->Connect(prog_id, platform::com::ConnectMode::kStartup);
    }
  }

  // The popup tagged "Kontsulta" on the add-in's bar, or the product's menu's submenu
  // "Kontsulta ZA/N&O" in "Menu Bar".
  std::shared_ptr<platform::commandbars::CommandBarControl> find_popup(bool bar) const {
    auto bars = word_->CommandBars();
    if (bar) return bars->Item(kProductBar)->FindControl(u"Kontsulta");
    auto menu = bars->Item(u"Menu Bar")->Controls()->Item(kProductBar)->AsPopup();
    return menu ? menu->Controls()->Item(u"Kontsulta ZA/N&O") : nullptr;
  }

  void print_popup(bool bar) {
    std::shared_ptr<platform::commandbars::CommandBarControl> popup;
    try {
      popup = find_popup(bar);
    } catch (const platform::RuntimeError&) {
    }
    if (!popup) {
      std::printf("no %s popup\n", bar ? "bar" : "menu");
      return;
    }
    auto focused = word_->CommandBars()->FocusedControl();
    std::printf("%s", popup_tree(*popup, focused.get()).c_str());
  }

  std::string registry_file_;
  std::shared_ptr<platform::word::Application> word_;
  std::shared_ptr<AddinHost> addins_;
};

bool explicit_life_cycle(const std::vector<std::vector<std::string>>& steps) {
  for (const auto& step : steps) {
    if (step[0] == "start" || step[0] == "connect-registered" || step[0] == "quit") return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> split_step(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] != '"') {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
      words.push_back(word);
      continue;
    }
    ++i;
    while (true) {
      if (i >= line.size()) throw ScriptError("unterminated text");
      char c = line[i++];
      if (c == '"') break;
      if (c != '\\') {
        word += c;
        continue;
      }
      if (i >= line.size()) throw ScriptError("unterminated text");
      static const std::map<char, char> kEscapes = {{'"', '"'}, {'\\', '\\'}, {'n', '\n'}, {'r', '\r'}};
      auto escape = kEscapes.find(line[i++]);
      if (escape == kEscapes.end()) throw ScriptError("bad escape in a text");
      word += escape->second;
    }
    words.push_back(word);
  }
  return words;
}

int run_script(std::string_view script, const std::string& registry_file) {
  std::vector<std::vector<std::string>> steps;
  size_t line_number = 0;
  for (size_t start = 0; start <= script.size();) {
    size_t end = script.find('\n', start);
    if (end == std::string_view::npos) end = script.size();
    std::string_view line = script.substr(start, end - start);
    start = end + 1;
    ++line_number;
    try {
      std::vector<std::string> words = split_step(line);
      if (!words.empty() && words[0][0] != '#') steps.push_back(std::move(words));
    } catch (const ScriptError& error) {
      std::printf("script line %zu: %s\n", line_number, error.what());
      return 2;
    }
  }
  if (!explicit_life_cycle(steps)) {
    // The registrations come first, so that the start finds them.
    auto first = steps.begin();
    while (first != steps.end() && (*first)[0] == "register") ++first;
    steps.insert(first, {"start"});
    steps.push_back({"quit"});
  }
  Runner runner(registry_file);
  for (const auto& step : steps) {
    try {
      runner.run(step);
    } catch (const ScriptError& error) {
      std::printf("script: %s\n", error.what());
      return 2;
    }
  }
  return 0;
}

}  // namespace host
