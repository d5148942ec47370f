// Window messages to controls by handle.
#include "platform/forms/user32.h"

#include <algorithm>

#include "platform/forms/control.h"
#include "platform/forms/list_box.h"

namespace platform::forms {

// The list-box messages: the one way into a list box's horizontal extent.
class ListBoxMessages {
 public:
  static void set_horizontal_extent(ListBox& list, int32_t pixels) {
    pixels = std::max(pixels, 0);
    if (pixels == list.horizontal_extent_) return;
    list.horizontal_extent_ = pixels;
    list.changed(Change::kValue);
  }
};

}  // namespace platform::forms

namespace platform::user32 {

intptr_t SendMessageA(forms::WindowHandle hwnd, uint32_t msg, uintptr_t wparam, intptr_t) {
  forms::Control* control = forms::current_desktop().find_control(hwnd);
  if (control == nullptr) return 0;
  if (msg == LB_SETHORIZONTALEXTENT && control->kind() == forms::ControlKind::kListBox) {
    forms::ListBoxMessages::set_horizontal_extent(*static_cast<forms::ListBox*>(control),
                                                  static_cast<int32_t>(wparam));
  }
  return 0;
}

}  // namespace platform::user32
