// The steps on the add-ins, the word processor's life and the lookup popups.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "host/addin_host.h"
#include "host/console_text.h"
#include "host/popup_printer.h"
#include "host/session.h"
#include "host/steps.h"
#include "platform/com/server_library.h"
#include "platform/errors/runtime_error.h"
#include "platform/text/text.h"

namespace host {
namespace {

using platform::Text;

// The caption by which the add-in's command bar, and its item in the menu bar, are found.
constexpr char16_t kProductBar[] = u"Trobisk ZA/NO Hiztegia";

// The one argument of the popup steps: "bar" or "menu".
const ArgumentRule kPopup = {"POPUP", ArgKind::kChoice, false, "bar|menu"};

// Throws HostError (a data error) when the registry file cannot be written: its folder is
// missing or is no folder. The registration export could only say that it failed.
void check_registry_folder(const std::string& registry_file) {
  // A bare file name has an empty parent path, which means the current folder.
  std::filesystem::path folder = std::filesystem::path(registry_file).parent_path();
  if (folder.empty()) folder = ".";
  struct stat status;
  if (stat(folder.c_str(), &status) != 0) {
    throw HostError("registry file '" + printable(registry_file) + "': folder " +
                        printable(folder.string()) + ": " + std::strerror(errno),
                    kDataStatus);
  }
  // The path exists but is not a folder, so the registry file could not be written there.
  if (!S_ISDIR(status.st_mode)) {
    throw HostError("registry file '" + printable(registry_file) +
                        "': " + printable(folder.string()) + " is not a folder",
                    kDataStatus);
  }
}

// Three steps in order: the folder check, a read of the registry file (a missing one is allowed),
// and then the registration. A RegistryError from the registration becomes a HostError with the
// data status.
void register_library(Session& session, const StepArgs& args) {
  // A relative path is one from the current folder, not a name for the loader to search for.
  const std::string library = std::filesystem::absolute(args.text(0)).string();
  const std::string registry_file = session.registry_path();
  check_registry_folder(registry_file);
  // A damaged registry file is named before the library is loaded.
  session.read_registry(/*may_be_missing=*/true);
  try {
    platform::com::register_library(platform::from_utf8(library), session.settings().registry_file);
  } catch (const platform::registry::RegistryError& error) {
    throw HostError("cannot register " + library + ": " + error.what(), kDataStatus);
  }
}

// The registry is read once. The start-up ProgIDs are listed from it before the store is moved
// into the host, for creating the add-ins.
void connect_registered(Session& session, const StepArgs&) {
  platform::registry::RegistryStore store = session.read_registry();
  const std::vector<Text> startup = startup_addins(store);
  session.addins().SetStore(std::move(store));
  bool all_connected = true;
  for (const Text& prog_id : startup) {
    // The `&=` operator still evaluates Connect, so every start-up add-in is tried even after one
    // fails. Connect has already reported each failure, so the StepFailure carries no message.
    all_connected &= session.addins().Connect(prog_id, platform::com::ConnectMode::kStartup);
  }
  if (!all_connected) throw StepFailure("");
}

void startup_complete(Session& session, const StepArgs&) { session.addins().StartupComplete(); }

// The same as "connect-registered" followed by "startup-complete", with the same arguments.
void start(Session& session, const StepArgs& args) {
  connect_registered(session, args);
  startup_complete(session, args);
}

// The popup tagged "Kontsulta" on the add-in's bar, or the product's menu's submenu
// "Kontsulta ZA/N&O" in "Menu Bar".
std::shared_ptr<platform::commandbars::CommandBarControl> find_popup(Session& session, bool bar) {
  // A bar or menu item that is missing may raise a RuntimeError, which print treats as no popup.
  auto bars = session.word().CommandBars();
  if (bar) return bars->Item(kProductBar)->FindControl(u"Kontsulta");
  auto menu = bars->Item(u"Menu Bar")->Controls()->Item(kProductBar)->AsPopup();
  // AsPopup is null when the product's menu item is not a popup; then no submenu is looked up.
  return menu ? menu->Controls()->Item(u"Kontsulta ZA/N&O") : nullptr;
}

void print(Session& session, const StepArgs& args) {
  const bool bar = args.text(0) == "bar";
  std::shared_ptr<platform::commandbars::CommandBarControl> popup;
  // A RuntimeError raised while looking up the bar or the menu counts as a missing popup, not as a
  // failed step.
  try {
    popup = find_popup(session, bar);
  } catch (const platform::RuntimeError&) {
  }
  if (!popup) {
    std::printf("no %s popup\n", bar ? "bar" : "menu");
    return;
  }
  // The focused control, possibly null, is passed to popup_tree with the popup.
  auto focused = session.word().CommandBars()->FocusedControl();
  std::printf("%s", popup_tree(*popup, focused.get()).c_str());
}

void refresh(Session& session, const StepArgs& args) {
  // "bar" runs the bar's refresh macro and "menu" the menu's; the popup is printed afterwards
  // either way.
  session.word().Run(args.text(0) == "bar" ? u"Kontsulta_Eguneratu"
                                           : u"Menuko_Kontsulta_Eguneratu");
  print(session, args);
}

void delete_bar(Session& session, const StepArgs& args) {
  session.word().CommandBars()->Delete(platform::from_utf8(args.text(0)));
}

void global_addin(Session& session, const StepArgs&) {
  std::printf("%s\n", platform::to_utf8(session.addins().GlobalAddIn()).c_str());
}

// Rereads the registry, so a library registered after "start" can be created here.
void connect(Session& session, const StepArgs& args) {
  session.addins().SetStore(session.read_registry());
  if (!session.addins().Connect(platform::from_utf8(args.text(0)),
                                platform::com::ConnectMode::kAfterStartup)) {
    throw StepFailure("");
  }
}

void remove(Session& session, const StepArgs& args) {
  // Remove has already reported an add-in that was not connected; the step is only marked as
  // failed.
  if (!session.addins().Remove(platform::from_utf8(args.text(0)))) throw StepFailure("");
}

void quit(Session& session, const StepArgs&) { session.addins().Shutdown(); }

}  // namespace

// Each row gives the step's name, its argument rules, the function that runs it and its help text.
std::vector<StepRow> addin_steps() {
  return {
      {"register",
       {{"PATH"}},
       register_library,
       "register the server library PATH in the registry file"},
      {"start",
       {},
       start,
       "load the add-ins registered to load at start-up (connect mode 1) and tell them start-up "
       "is complete"},
      {"connect-registered", {}, connect_registered, "only the connections of \"start\""},
      {"startup-complete", {}, startup_complete, "only the start-up complete of \"start\""},
      {"refresh",
       {kPopup},
       refresh,
       "run the template's macro that refreshes that popup, print it"},
      {"print", {kPopup}, print, "print that popup"},
      {"delete-bar", {{"NAME"}}, delete_bar, "remove a command bar, as another program may do"},
      {"global-addin", {}, global_addin, "print what Global.AddIn gives"},
      {"connect",
       {{"PROGID"}},
       connect,
       "connect an add-in while the word processor runs (mode 0)"},
      {"remove", {{"PROGID"}}, remove, "remove an add-in while the word processor runs on"},
      {"quit",
       {},
       quit,
       "begin shutdown, then disconnection of every add-in; no step may follow it"},
  };
}

}  // namespace host
