// The web browser control: the members and the ten events the web window uses, over an engine
// that does the browsing (a real web view, or the scripted engine of tests).
#ifndef ZZ_PLATFORM_FORMS_WEB_BROWSER_H_
#define ZZ_PLATFORM_FORMS_WEB_BROWSER_H_

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/forms/control.h"

namespace platform::forms {

// Command ids of ExecWB, with the platform's values.
inline constexpr int32_t kCommandSaveAs = 4;
inline constexpr int32_t kCommandPrint = 6;
inline constexpr int32_t kCommandPageSetup = 8;
inline constexpr int32_t kCommandProperties = 10;
inline constexpr int32_t kCommandCut = 11;
inline constexpr int32_t kCommandCopy = 12;
inline constexpr int32_t kCommandPaste = 13;
inline constexpr int32_t kCommandSelectAll = 17;
// Options of ExecWB: the browser's default, or ask the user.
inline constexpr int32_t kExecDefault = 0;
inline constexpr int32_t kExecPromptUser = 1;
// Commands of CommandStateChange.
inline constexpr int32_t kCommandStateForward = 1;
inline constexpr int32_t kCommandStateBack = 2;

// What an engine reports, in the order a browser reports it; the browser control raises the
// matching event on each.
class BrowserEvents {
 public:
  virtual ~BrowserEvents() = default;
  // A navigation to `address` begins; returns whether a handler cancelled it.
  virtual bool before_navigate(const Text& address) = 0;
  virtual void document_complete(const Text& address) = 0;
  // A navigation to `address` failed with `status` (an HTTP status or the engine's error).
  virtual void navigate_error(const Text& address, int32_t status) = 0;
  // The page asks for a new window; returns whether a handler cancelled it.
  virtual bool new_window() = 0;
  virtual void title_change(const Text& title) = 0;
  virtual void status_text_change(const Text& text) = 0;
  virtual void progress_change(int32_t progress, int32_t maximum) = 0;
  virtual void command_state_change(int32_t command, bool enabled) = 0;
  virtual void download_begin() = 0;
  virtual void download_complete() = 0;
};

// What browses: made by the desktop's browser-engine factory for each browser control.
class BrowserEngine {
 public:
  virtual ~BrowserEngine() = default;
  virtual void navigate(const Text& address) = 0;
  virtual void go_back() = 0;
  virtual void go_forward() = 0;
  virtual void stop() = 0;
  virtual void refresh() = 0;
  virtual void exec(int32_t command, int32_t option) = 0;
  virtual bool busy() const = 0;
  // The address of the page shown, empty before the first.
  virtual Text location() const = 0;
};

class WebBrowser : public Control, private BrowserEvents {
 public:
  WebBrowser(Form& form, Text name);
  ~WebBrowser() override;

  // Starts a navigation to `address`; BeforeNavigate2 is raised before this returns.
  void Navigate(const Text& address);
  // Back and forward in the history, stop, reload the page; the engine's failure (no history)
  // reaches the caller as its RuntimeError.
  void GoBack();
  void GoForward();
  void Stop();
  void Refresh();
  // Runs browser command `command` (kCommandSaveAs, ...) with `option` (kExecDefault or
  // kExecPromptUser).
  void ExecWB(int32_t command, int32_t option);
  bool Busy() const;
  Text LocationURL() const;

  BrowserEngine& engine() const { return *engine_; }
  bool takes_focus() const override { return true; }

  std::function<void(const Text& address, bool& cancel)> on_before_navigate2;
  std::function<void(const Text& address)> on_document_complete;
  std::function<void(const Text& address, int32_t status, bool& cancel)> on_navigate_error;
  std::function<void(bool& cancel)> on_new_window2;
  std::function<void(const Text& title)> on_title_change;
  std::function<void(const Text& text)> on_status_text_change;
  std::function<void(int32_t progress, int32_t maximum)> on_progress_change;
  std::function<void(int32_t command, bool enabled)> on_command_state_change;
  std::function<void()> on_download_begin;
  std::function<void()> on_download_complete;

 private:
  bool before_navigate(const Text& address) override;
  void document_complete(const Text& address) override;
  void navigate_error(const Text& address, int32_t status) override;
  bool new_window() override;
  void title_change(const Text& title) override;
  void status_text_change(const Text& text) override;
  void progress_change(int32_t progress, int32_t maximum) override;
  void command_state_change(int32_t command, bool enabled) override;
  void download_begin() override;
  void download_complete() override;

  std::unique_ptr<BrowserEngine> engine_;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_WEB_BROWSER_H_
