// The web window's own variables, read from the add-in's window object.
#include "host/web_window_state.h"

#include "addin/windows/web_window.h"

namespace host {

// The add-in's library is loaded at run time, so nothing of it is linked here: the window is
// read through its class's public variables, which the header lays out for both modules alike.
// The sanitizers' check of the dynamic type would need the class's type information, which
// only the add-in's library holds, so it is left out here.
__attribute__((no_sanitize("vptr"))) std::string web_window_state(
    const platform::forms::Form& form) {
  if (form.Name() != u"frmWeb" || !form.Loaded()) return "";
  const auto& web = static_cast<const addin::frmWeb&>(form);
  return "  state IrudiZenbakia=" + std::to_string(web.IrudiZenbakia) +
         " Lehenengoa=" + (web.Lehenengoa ? "True" : "False") + "\n";
}

}  // namespace host
