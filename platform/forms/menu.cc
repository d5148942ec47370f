// Menu items.
#include "platform/forms/menu.h"

#include "platform/forms/form.h"

namespace platform::forms {

void Menu::SetCaption(Text caption) {
  // Each setter returns early on an unchanged value, so observers hear only real changes. A
  // shortcut change is announced as kCaption and a check change as kValue.
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed(Change::kCaption);
}

void Menu::SetShortcut(Text shortcut) {
  if (shortcut == shortcut_) return;
  shortcut_ = std::move(shortcut);
  changed(Change::kCaption);
}

void Menu::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  changed(Change::kValue);
}

std::vector<Menu*> Menu::items() const {
  std::vector<Menu*> items;
  // Scans all of the form's controls, so the items follow the form's control order. Only direct
  // children (parent_ == this) count, not the items of submenus.
  for (Control* control : Parent().controls()) {
    if (control->kind() == ControlKind::kMenu && static_cast<Menu*>(control)->parent_ == this) {
      items.push_back(static_cast<Menu*>(control));
    }
  }
  return items;
}

}  // namespace platform::forms
