// A list box with single selection, and the horizontal scroll range that the list-box message
// LB_SETHORIZONTALEXTENT sets (user32.h).
//
// The items, the selection and its Click are ListControl's; a double-click chooses the item
// and then raises DblClick.
#ifndef ZZ_PLATFORM_FORMS_LIST_BOX_H_
#define ZZ_PLATFORM_FORMS_LIST_BOX_H_

#include <cstdint>
#include <functional>

#include "platform/forms/list_control.h"

namespace platform::forms {

class ListBox : public ListControl {
 public:
  ListBox(Form& form, platform::Text name)
      : ListControl(ControlKind::kListBox, form, std::move(name)) {}

  // The selected item, "" for none.
  platform::Text Text() const { return selected_item(); }

  // The width in pixels that the list scrolls sideways over; 0 for none.
  int32_t horizontal_extent() const { return horizontal_extent_; }

  std::function<void()> on_dbl_click;

 private:
  friend class User;
  friend class ListBoxMessages;

  int32_t horizontal_extent_ = 0;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_LIST_BOX_H_
