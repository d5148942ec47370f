// Printing a command-bar popup as a tree, one control a line, two spaces of indent per level:
//   popup "Kontsulta ZA/N&O" tag "Kontsulta" focus
//     popup "etxe (iz.)" tag "iz./etxe" group
//       button "casa" group
//       button "Ez du itzulpena aurkitu" faceid 463
#ifndef ZZ_HOST_POPUP_PRINTER_H_
#define ZZ_HOST_POPUP_PRINTER_H_

#include <string>

#include "platform/commandbars/command_bars.h"

namespace host {

// Returns the tree of `control` and everything under it; `focused` is the control with the
// keyboard focus, marked "focus".
std::string popup_tree(const platform::commandbars::CommandBarControl& control,
                       const platform::commandbars::CommandBarControl* focused, int depth = 0);

}  // namespace host

#endif  // ZZ_HOST_POPUP_PRINTER_H_
