// What a user does to a form, as the platform turns it into events: the one way in for tests,
// for the host's command line and for a real display (which calls these for its input).
//
// Each action returns whether it reached the form: false, with nothing done, when the control
// is not usable (hidden, disabled, its form not loaded or not visible) or its kind does not
// take that action. A RuntimeError thrown by a handler passes on to the caller. Actions on a
// control first move the focus to it when it can hold the focus, as a mouse click does.
#ifndef ZZ_PLATFORM_FORMS_USER_ACTIONS_H_
#define ZZ_PLATFORM_FORMS_USER_ACTIONS_H_

#include <cstdint>
#include <string_view>

#include "platform/forms/form_types.h"

namespace platform::forms {

class Control;
class Form;
class ListControl;
class Menu;

class User {
 public:
  // Clicks a control: a command button (Click), an option button (selected, Click when it was
  // not), a label or image (Click), a rich text box (Click; select_text places the caret).
  static bool click(Control& control);
  // Chooses item `index`: of a combo box or list box (counted from 0; selected, Click), of a
  // tab strip (its tab, counted from 0; Click when it changes), of a toolbar (its button,
  // counted from 1; ButtonClick unless a separator or disabled).
  static bool choose(Control& control, int32_t index);
  // Double-clicks: a list box's item `where` (chosen as by choose, then DblClick); a rich text
  // box at character `where` (DblClick, then SelChange with the caret at `where`, then
  // SelChange with the word there and its trailing spaces selected).
  static bool double_click(Control& control, int32_t where);
  // Types `keys` into a text box or a drop-down combo, one key at a time: KeyPress, then the
  // edit and Change. Keys are characters or 8 (backspace); 13 and 27 go to press_enter and
  // press_escape.
  static bool type(Control& control, std::u16string_view keys);
  // Selects `length` characters from `start` in a text box or rich text box with the mouse
  // (one SelChange for a rich text box).
  static bool select_text(Control& control, int32_t start, int32_t length);
  // Moves the focus to `control` (a tab strip: GotFocus as its tab header takes it).
  static bool focus(Control& control);

  // Keys pressed on a form, acting on the control that holds its focus.
  // Enter: clicks the focused command button; else the enabled, shown default button; else
  // KeyPress 13 to the focused control.
  static bool press_enter(Form& form);
  // Esc: clicks the enabled, shown cancel button; else KeyPress 27 to the focused control.
  static bool press_escape(Form& form);
  // Tab (or Shift+Tab when `backward`): the focus to the next usable control in tab order.
  static bool press_tab(Form& form, bool backward = false);
  // Alt+`letter`: the first usable control (in tab order, then the rest) whose caption marks
  // `letter` with "&" (either case): a button is focused and clicked, an option focused and
  // selected, a label or frame moves the focus to the next usable control in tab order after
  // it, a tab of a tab strip is selected (and its strip focused).
  static bool press_access_key(Form& form, char16_t letter);
  // A menu shortcut ("Ctrl+N"): Click of the enabled menu item that has it.
  static bool press_shortcut(Form& form, std::u16string_view shortcut);
  // Clicks a menu item: Click when it and its menus are enabled and it is no separator.
  static bool click_menu(Menu& item);

  // The window: minimize and restore (Resize, and Paint on restore), uncover after another
  // window covered it (Paint), resize its client area (Resize), close box (unload).
  static bool minimize(Form& form);
  static bool restore(Form& form);
  static bool uncover(Form& form);
  static bool resize(Form& form, Twips width, Twips height);
  static bool close(Form& form);

 private:
  static bool choose_item(ListControl& list, int32_t index);
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_USER_ACTIONS_H_
