// Menu items: the menu bar's menus, their items, submenus and separators (caption "-"), with
// shortcut keys and the Click event.
#ifndef ZZ_PLATFORM_FORMS_MENU_H_
#define ZZ_PLATFORM_FORMS_MENU_H_

#include <functional>
#include <vector>

#include "platform/forms/control.h"

namespace platform::forms {

class Menu : public Control {
 public:
  Menu(Form& form, Text name) : Control(ControlKind::kMenu, form, std::move(name)) {}

  const Text& Caption() const { return caption_; }
  void SetCaption(Text caption);
  bool is_separator() const { return caption_ == u"-"; }
  // The shortcut key as the platform shows it ("Ctrl+N"), empty for none.
  const Text& Shortcut() const { return shortcut_; }
  void SetShortcut(Text shortcut);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  // The menu this item stands in; nullptr for a menu of the menu bar.
  Menu* parent_menu() const { return parent_; }
  // The items of this menu, in order.
  std::vector<Menu*> items() const;

  std::function<void()> on_click;

 private:
  friend class Form;
  friend class User;

  Text caption_;
  Text shortcut_;
  bool checked_ = false;
  Menu* parent_ = nullptr;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_MENU_H_
