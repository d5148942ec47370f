// Finding a loaded window by its name and its count among the windows of that name.
#include "host/window_names.h"

#include <charconv>

#include "host/console_text.h"
#include "host/host_error.h"
#include "platform/text/text.h"

namespace host {

platform::forms::Form* find_window(const platform::forms::Desktop& desktop,
                                   const std::string& name) {
  // The last "#" splits the name from the count, so "a#b#2" looks for the second loaded "a#b"; a
  // name with no "#" is looked up whole by find_form.
  const size_t hash = name.rfind('#');
  if (hash == std::string::npos) return desktop.find_form(platform::from_utf8(name));
  const char* first = name.data() + hash + 1;
  const char* end = name.data() + name.size();
  int count = 0;
  auto [stop, error] = std::from_chars(first, end, count);
  // The count is rejected when it is empty, too large for an int, followed by other text, or below
  // 1. For example, "frmWeb#-1" parses to -1 and fails count < 1, and "frmWeb#2x" stops before
  // "x".
  if (first == end || error != std::errc() || stop != end || count < 1) return nullptr;
  const platform::Text form_name = platform::from_utf8(name.substr(0, hash));
  for (platform::forms::Form* form : desktop.forms()) {
    // The count drops only on a form of that name. For "frmWeb#2" over first, other and second, it
    // reaches 0 at second, and other is skipped without a decrement.
    if (form->Name() == form_name && --count == 0) return form;
  }
  return nullptr;
}

platform::forms::Form& find_window_or_fail(const platform::forms::Desktop& desktop,
                                           const std::string& name) {
  platform::forms::Form* form = find_window(desktop, name);
  if (form == nullptr) throw StepFailure("no window " + printable(name));
  return *form;
}

}  // namespace host
