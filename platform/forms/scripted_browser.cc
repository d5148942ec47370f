// The scripted browser engine.
#include "platform/forms/scripted_browser.h"

#include <string>

namespace platform::forms {

namespace {

// The number is formatted with std::to_string and converted from UTF-8 for the call record.
Text number(int32_t value) { return from_utf8(std::to_string(value)); }

}  // namespace

// The call is recorded first, so cancelled navigations appear in calls() too. A cancel leaves
// pending_ and busy_ as they were.
void ScriptedBrowserEngine::navigate(const Text& address) {
  calls_.push_back(u"navigate " + address);
  if (events_.before_navigate(address)) return;
  pending_ = address;
  busy_ = true;
}

void ScriptedBrowserEngine::go_back() { calls_.push_back(u"back"); }
void ScriptedBrowserEngine::go_forward() { calls_.push_back(u"forward"); }
void ScriptedBrowserEngine::stop() { calls_.push_back(u"stop"); }
void ScriptedBrowserEngine::refresh() { calls_.push_back(u"refresh"); }

// Example: command 6 with option 1 records "exec 6 1".
void ScriptedBrowserEngine::exec(int32_t command, int32_t option) {
  calls_.push_back(u"exec " + number(command) + u" " + number(option));
}

// The address is copied first, so a navigation started by an event handler cannot change what
// becomes the location. Busy is cleared before DocumentComplete, so its handler already sees the
// engine idle.
void ScriptedBrowserEngine::finish(const Text& title) {
  const Text address = pending_;
  events_.download_begin();
  events_.title_change(title);
  busy_ = false;
  location_ = address;
  events_.document_complete(address);
  events_.download_complete();
}

void ScriptedBrowserEngine::fail(int32_t status) {
  // A browser reports a failed address as it wrote it on the wire: each space as "%20".
  Text address;
  for (char16_t c : pending_) {
    if (c == u' ') {
      address += u"%20";
    } else {
      address += c;
    }
  }
  busy_ = false;
  events_.navigate_error(address, status);
}

}  // namespace platform::forms
