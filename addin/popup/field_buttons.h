// The field buttons of one sense under a lemma submenu: the AEO and AMS fields as written, the
// fields of each block indented by three spaces, its items by six without their inline marks,
// a separator between blocks, and the first button of the sense beginning a group.
#ifndef ZZ_ADDIN_POPUP_FIELD_BUTTONS_H_
#define ZZ_ADDIN_POPUP_FIELD_BUTTONS_H_

#include <string_view>

#include "addin/popup/build_steps.h"
#include "platform/commandbars/command_bars.h"

namespace addin {

// Adds the buttons of `sense_text` (entry markup) to `submenu`. Empty fields are left out;
// every item is shown, also an empty one. Before the first button of every block but the
// first of the sense comes one separator, so blocks that show nothing add none of their own.
void add_field_buttons(platform::commandbars::CommandBarPopup& submenu,
                       std::u16string_view sense_text, BuildSteps& steps);

}  // namespace addin

#endif  // ZZ_ADDIN_POPUP_FIELD_BUTTONS_H_
