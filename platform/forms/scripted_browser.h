// The scripted browser engine of headless runs and tests: it loads nothing, records every
// call, and reports what the test tells it to, in the order a browser does.
#ifndef ZZ_PLATFORM_FORMS_SCRIPTED_BROWSER_H_
#define ZZ_PLATFORM_FORMS_SCRIPTED_BROWSER_H_

#include <cstdint>
#include <vector>

#include "platform/forms/web_browser.h"

namespace platform::forms {

class ScriptedBrowserEngine : public BrowserEngine {
 public:
  explicit ScriptedBrowserEngine(BrowserEvents& events) : events_(events) {}

  // navigate reports BeforeNavigate2 at once; unless it was cancelled the engine is busy with
  // the address until finish or fail. The other members only record themselves.
  void navigate(const Text& address) override;
  void go_back() override;
  void go_forward() override;
  void stop() override;
  void refresh() override;
  void exec(int32_t command, int32_t option) override;
  bool busy() const override { return busy_; }
  Text location() const override { return location_; }

  // Ends the pending navigation: DownloadBegin, TitleChange(`title`), not busy any more,
  // DocumentComplete, DownloadComplete; the address becomes the location.
  void finish(const Text& title);
  // Ends the pending navigation: not busy any more, then NavigateError(address, `status`)
  // with the address's spaces written "%20", as a browser reports it.
  void fail(int32_t status);
  void set_busy(bool busy) { busy_ = busy; }
  // What was asked of the engine, one line a call: "navigate <address>", "back", "forward",
  // "stop", "refresh", "exec <command> <option>".
  const std::vector<Text>& calls() const { return calls_; }
  // Where the engine reports; tests raise any event through it.
  BrowserEvents& events() const { return events_; }

 private:
  BrowserEvents& events_;
  std::vector<Text> calls_;
  Text pending_;
  Text location_;
  bool busy_ = false;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_SCRIPTED_BROWSER_H_
