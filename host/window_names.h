// The names by which the steps address the loaded windows: a form's name for the first loaded
// form of that name, and "NAME#N" for the N-th of them in the order they were loaded (the web
// windows, of which the add-in opens several under one name).
#ifndef ZZ_HOST_WINDOW_NAMES_H_
#define ZZ_HOST_WINDOW_NAMES_H_

#include <string>

#include "platform/forms/desktop.h"
#include "platform/forms/form.h"

namespace host {

// Returns the loaded form of `desktop` that `name` (UTF-8) addresses, or nullptr when none is
// loaded under it (a count past the loaded ones, or one that is not a whole number from 1).
platform::forms::Form* find_window(const platform::forms::Desktop& desktop,
                                   const std::string& name);
// Returns the form find_window(desktop, name) finds. Throws StepFailure "no window NAME" when
// there is none.
platform::forms::Form& find_window_or_fail(const platform::forms::Desktop& desktop,
                                           const std::string& name);

}  // namespace host

#endif  // ZZ_HOST_WINDOW_NAMES_H_
