// The word processor's application object, in memory: its open documents, windows and
// selection, command bars, templates and add-ins, languages, status bar and version, its two
// events, and the running of the installed templates' macros.
//
// Error numbers (host_errors.h): with no document open, ActiveDocument and ActiveWindow raise
// kNoDocument (4248) and Selection raises kObjectMissing (91).
#ifndef ZZ_PLATFORM_WORD_APPLICATION_H_
#define ZZ_PLATFORM_WORD_APPLICATION_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/commandbars/command_bars.h"
#include "platform/template/macro_target.h"
#include "platform/word/addins.h"
#include "platform/word/application_events.h"
#include "platform/word/document.h"
#include "platform/word/languages.h"
#include "platform/word/range.h"

namespace platform::forms {
class Desktop;
}  // namespace platform::forms

namespace platform::word {

struct HostState;

class Application : public std::enable_shared_from_this<Application> {
 public:
  // Returns a new application with no document open, version "10.0", the Normal template and
  // the built-in bars "Menu Bar", "Standard" and "Formatting".
  static std::shared_ptr<Application> Create();

  // Registers `sink` for the events and returns its cookie. The application does not keep the
  // sink alive: a sink that is gone receives nothing.
  int32_t Advise(std::weak_ptr<ApplicationEvents> sink);
  void Unadvise(int32_t cookie);

  std::shared_ptr<word::Documents> Documents() const;
  std::shared_ptr<Document> ActiveDocument() const;
  std::shared_ptr<word::Window> ActiveWindow() const;
  std::shared_ptr<word::Selection> Selection() const;

  std::u16string Version() const;
  void SetVersion(std::u16string version);

  std::u16string StatusBar() const;
  // Shows `text` in the status bar; the empty text clears it.
  void SetStatusBar(std::u16string text);
  // Makes `listener` hear every text shown in the status bar from now on, the empty ones
  // included, as it is shown; a null listener hears nothing. Replaces the listener before it.
  void SetStatusBarListener(std::function<void(const std::u16string&)> listener) {
    status_listener_ = std::move(listener);
  }

  // The desktop that the word processor's forms live on, which its add-ins make theirs current
  // (forms/desktop.h), so that the word processor sees their windows; null when it has none.
  forms::Desktop* desktop() const { return desktop_; }
  void SetDesktop(forms::Desktop* desktop) { desktop_ = desktop; }

  std::shared_ptr<commandbars::CommandBars> CommandBars() const;
  // The document that later command-bar changes belong to; nullptr for the Normal template.
  std::shared_ptr<Document> CustomizationContext() const;
  void SetCustomizationContext(std::shared_ptr<Document> context);

  std::shared_ptr<word::Templates> Templates() const;
  std::shared_ptr<word::AddIns> AddIns() const;
  std::shared_ptr<word::Languages> Languages() const;

  // The add-in side that the macros call; not kept alive by the application.
  void SetMacroTarget(std::weak_ptr<templates::MacroTarget> target);
  // Runs the macro `name` of an installed add-in, as a control's action does. Raises
  // host::kNoSuchMacro when no installed add-in has it and host::kObjectMissing when no macro
  // target is set; a failure of the macro reaches the caller.
  void Run(const std::u16string& name);

  // Opens or closes the Find or Replace dialog; while it is open, the members that Word refuses
  // then raise its error 4605.
  void SetFindReplaceOpen(bool open);

 private:
  Application();

  std::shared_ptr<HostState> host_;
  std::shared_ptr<commandbars::CommandBars> command_bars_;
  std::shared_ptr<word::Documents> documents_;
  std::shared_ptr<word::Templates> templates_;
  std::shared_ptr<word::AddIns> add_ins_;
  std::shared_ptr<word::Languages> languages_;
  std::weak_ptr<templates::MacroTarget> macro_target_;
  forms::Desktop* desktop_ = nullptr;
  std::shared_ptr<Document> customization_context_;
  std::u16string version_ = u"10.0";
  std::u16string status_bar_;
  std::function<void(const std::u16string&)> status_listener_;
};

}  // namespace platform::word

#endif  // ZZ_PLATFORM_WORD_APPLICATION_H_
