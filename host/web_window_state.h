// What `dump` prints of a web window beyond its controls: the state that the window keeps
// in its own variables.
#ifndef ZZ_HOST_WEB_WINDOW_STATE_H_
#define ZZ_HOST_WEB_WINDOW_STATE_H_

#include <string>

#include "platform/forms/form.h"

namespace host {

// Returns, for a loaded web window of the add-in (a form named "frmWeb"), the line
// "  state IrudiZenbakia=N Lehenengoa=True|False" ended by "\n"; for any other form, "".
std::string web_window_state(const platform::forms::Form& form);

}  // namespace host

#endif  // ZZ_HOST_WEB_WINDOW_STATE_H_
