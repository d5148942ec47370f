// User actions turned into the platform's events.
#include "platform/forms/user_actions.h"

#include <algorithm>

#include "platform/forms/buttons.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"

namespace platform::forms {

namespace {

// A form takes keys and window actions only while it is loaded and shown.
bool form_usable(const Form& form) { return form.Loaded() && form.Visible(); }

// Returns the letter that "&" marks in `caption` in lower case, or 0; "&&" is a plain "&".
char16_t access_key(const Text& caption) {
  // The loop stops one short of the end, so a trailing "&" marks nothing. "&&" is skipped as a
  // pair: "Fish && &Chips" gives u'c', and "&&Save" gives 0.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return to_lower(caption.substr(i + 1, 1))[0];
  }
  return 0;
}

// The control's kind must be able to hold the focus and the control must be usable right now.
bool focusable(const Control& control) { return control.takes_focus() && control.is_usable(); }

// The first focusable control after `control` in tab order, or nullptr.
Control* next_in_tab_order(const Form& form, const Control& control) {
  // Takes the first control in tab_order() whose TabIndex is above `control`'s and that can take
  // the focus; there is no wrap back to the start.
  for (Control* candidate : form.tab_order()) {
    if (candidate->TabIndex() > control.TabIndex() && focusable(*candidate)) return candidate;
  }
  return nullptr;
}

}  // namespace

// The user's choice of the item at `index` in a list or combo box: the focus moves to it, then
// the item is selected; choosing the selected item again is a click all the same.
bool User::choose_item(ListControl& list, int32_t index) {
  // An index outside 0..ListCount-1 does nothing and reports false, so the focus stays where it
  // was.
  if (index < 0 || index >= list.ListCount()) return false;
  list.Parent().move_focus(&list);
  // A GotFocus handler may have changed the list.
  if (index >= list.ListCount()) return true;
  // Re-choosing the selected item raises Click directly rather than setting the same index again.
  if (index == list.ListIndex()) {
    list.raise(list.on_click);
  } else {
    list.SetListIndex(index);
  }
  return true;
}

bool User::click(Control& control) {
  // Every kind is checked for usability first; an unusable control gets no focus and no event.
  if (!control.is_usable()) return false;
  Form& form = control.Parent();
  switch (control.kind()) {
    case ControlKind::kCommandButton:
      // The focus moves first, so focus handlers run before the click. Usability is checked again
      // because those handlers may have hidden or disabled the button.
      form.move_focus(&control);
      if (control.is_usable()) static_cast<CommandButton&>(control).click();
      return true;
    case ControlKind::kOptionButton:
      form.move_focus(&control);
      if (control.is_usable()) static_cast<OptionButton&>(control).SetValue(true);
      return true;
    // Labels and images take no focus here; they only raise Click.
    case ControlKind::kLabel: {
      auto& label = static_cast<Label&>(control);
      label.raise(label.on_click);
      return true;
    }
    case ControlKind::kImage: {
      auto& image = static_cast<Image&>(control);
      image.raise(image.on_click);
      return true;
    }
    // A rich text box is focused and clicked but its selection is left as it was.
    case ControlKind::kRichTextBox: {
      auto& box = static_cast<RichTextBox&>(control);
      form.move_focus(&box);
      box.raise(box.on_click);
      return true;
    }
    // Other kinds, such as text boxes, take no click and report false.
    default:
      return false;
  }
}

bool User::choose(Control& control, int32_t index) {
  if (!control.is_usable()) return false;
  Form& form = control.Parent();
  switch (control.kind()) {
    case ControlKind::kComboBox:
    case ControlKind::kListBox:
      return choose_item(static_cast<ListControl&>(control), index);
    case ControlKind::kTabStrip: {
      auto& strip = static_cast<TabStrip&>(control);
      // Tabs count from 0; an out-of-range index reports false before the strip is focused.
      if (index < 0 || index >= strip.Tabs()) return false;
      form.move_focus(&strip);
      strip.SetTab(index);
      return true;
    }
    case ControlKind::kToolbar: {
      auto& toolbar = static_cast<Toolbar&>(control);
      // Checked here so that a bad index reports false instead of Button raising
      // kIndexOutOfBounds.
      if (index < 1 || index > toolbar.ButtonCount()) return false;
      ToolbarButton& button = toolbar.Button(index);
      // The toolbar is never focused on this path; a separator or disabled button reports false
      // with no ButtonClick.
      if (button.is_separator() || !button.Enabled()) return false;
      toolbar.raise(toolbar.on_button_click, button);
      return true;
    }
    default:
      return false;
  }
}

bool User::double_click(Control& control, int32_t where) {
  if (!control.is_usable()) return false;
  if (control.kind() == ControlKind::kListBox) {
    auto& list = static_cast<ListBox&>(control);
    // choose both focuses and selects the item; a bad index stops here, before any DblClick.
    if (!choose(list, where)) return false;
    list.raise(list.on_dbl_click);
    return true;
  }
  if (control.kind() == ControlKind::kRichTextBox) {
    auto& box = static_cast<RichTextBox&>(control);
    control.Parent().move_focus(&box);
    box.raise(box.on_dbl_click);
    // The caret is clamped to the text: on an 11-unit text, where 40 becomes 11 and -3 becomes 0.
    const int32_t caret = std::clamp(where, 0, static_cast<int32_t>(box.Text().size()));
    // Two selections in this order, caret first and then the word from word_at, so handlers see
    // two SelChange events.
    box.select(caret, 0, true);
    auto [start, length] = box.word_at(caret);
    box.select(start, length, true);
    return true;
  }
  return false;
}

bool User::type(Control& control, std::u16string_view keys) {
  if (!control.is_usable()) return false;
  // The kind is checked before the focus moves, so other kinds keep whatever focus the form had.
  if (control.kind() != ControlKind::kTextBox && control.kind() != ControlKind::kComboBox) {
    return false;
  }
  Form& form = control.Parent();
  // Enter and Escape inside `keys` go to the form's default and cancel handling rather than to the
  // control, so typing "ab" then 13 may click the default button.
  form.move_focus(&control);
  for (char16_t key : keys) {
    // A handler may have moved the focus away or unloaded the form; the keys go where the
    // focus is, as a keyboard's do.
    if (!form.Loaded() || form.ActiveControl() != &control) return true;
    if (key == 13) {
      press_enter(form);
    } else if (key == 27) {
      press_escape(form);
    } else if (control.kind() == ControlKind::kTextBox) {
      static_cast<TextBox&>(control).type_key(static_cast<int16_t>(key));
    } else {
      static_cast<ComboBox&>(control).type_key(static_cast<int16_t>(key));
    }
  }
  return true;
}

bool User::select_text(Control& control, int32_t start, int32_t length) {
  // A negative start or length reports false before anything is focused.
  if (!control.is_usable() || start < 0 || length < 0) return false;
  if (control.kind() == ControlKind::kTextBox) {
    auto& box = static_cast<TextBox&>(control);
    control.Parent().move_focus(&box);
    // The text box's own setters take the range; start goes first so the length is measured from
    // the new start.
    box.SetSelStart(start);
    box.SetSelLength(length);
    return true;
  }
  if (control.kind() == ControlKind::kRichTextBox) {
    auto& box = static_cast<RichTextBox&>(control);
    control.Parent().move_focus(&box);
    // The range is clamped here and set with one select call. On a 10-unit text, start 8 length 5
    // selects 2 units from 8; start 20 gives an empty selection at 10.
    const int32_t size = static_cast<int32_t>(box.Text().size());
    const int32_t from = std::min(start, size);
    box.select(from, std::min(length, size - from), true);
    return true;
  }
  return false;
}

bool User::focus(Control& control) {
  // A control that cannot hold the focus, or is hidden or disabled, reports false.
  if (!focusable(control)) return false;
  control.Parent().move_focus(&control);
  return true;
}

bool User::press_enter(Form& form) {
  if (!form_usable(form)) return false;
  Control* focused = form.ActiveControl();
  // A focused command button wins over the default button, so Enter clicks whichever button holds
  // the focus.
  if (focused != nullptr && focused->kind() == ControlKind::kCommandButton) {
    static_cast<CommandButton*>(focused)->click();
    return true;
  }
  CommandButton* button = form.default_button();
  if (button != nullptr && button->is_usable()) {
    button->click();
    return true;
  }
  // With no usable default button and nothing focused, Enter has nowhere to go.
  if (focused == nullptr) return false;
  // Other focused kinds get no key, yet the action still reports true.
  if (focused->kind() == ControlKind::kTextBox) static_cast<TextBox*>(focused)->type_key(13);
  if (focused->kind() == ControlKind::kComboBox) static_cast<ComboBox*>(focused)->type_key(13);
  return true;
}

bool User::press_escape(Form& form) {
  if (!form_usable(form)) return false;
  // Unlike Enter, Escape ignores a focused command button; only the cancel button is clicked.
  CommandButton* button = form.cancel_button();
  if (button != nullptr && button->is_usable()) {
    button->click();
    return true;
  }
  Control* focused = form.ActiveControl();
  if (focused == nullptr) return false;
  // As with Enter, other focused kinds get no key but the action reports true.
  if (focused->kind() == ControlKind::kTextBox) static_cast<TextBox*>(focused)->type_key(27);
  if (focused->kind() == ControlKind::kComboBox) static_cast<ComboBox*>(focused)->type_key(27);
  return true;
}

bool User::press_tab(Form& form, bool backward) {
  if (!form_usable(form)) return false;
  // Builds the ring of focusable controls; reversing it turns Shift+Tab into the same forward
  // walk.
  std::vector<Control*> order;
  for (Control* control : form.tab_order()) {
    if (focusable(*control)) order.push_back(control);
  }
  if (order.empty()) return false;
  if (backward) std::reverse(order.begin(), order.end());
  // When nothing in the ring has the focus, or the last one does, the walk wraps to the first.
  // With A, B, C: Tab from C goes to A, and Shift+Tab from A goes to C.
  auto at = std::find(order.begin(), order.end(), form.ActiveControl());
  Control* next = at == order.end() || at + 1 == order.end() ? order.front() : *(at + 1);
  form.move_focus(next);
  return true;
}

bool User::press_access_key(Form& form, char16_t letter) {
  if (!form_usable(form)) return false;
  // Lower-cases the letter the same way access_key does, so Alt+X and Alt+x both match "E&xit".
  const char16_t key = to_lower(Text(1, letter))[0];
  // Controls with a negative TabIndex are appended after the tab order and searched last.
  std::vector<Control*> candidates = form.tab_order();
  for (Control* control : form.controls()) {
    if (control->TabIndex() < 0) candidates.push_back(control);
  }
  for (Control* control : candidates) {
    if (!control->is_usable()) continue;
    // A tab strip is matched by its tabs' captions, not its own; the first tab that matches is
    // selected.
    if (control->kind() == ControlKind::kTabStrip) {
      auto* strip = static_cast<TabStrip*>(control);
      for (int32_t tab = 0; tab < strip->Tabs(); ++tab) {
        if (access_key(strip->TabCaption(tab)) != key) continue;
        form.move_focus(strip);
        strip->SetTab(tab);
        return true;
      }
      continue;
    }
    if (access_key(control->access_caption()) != key) continue;
    switch (control->kind()) {
      case ControlKind::kCommandButton:
      case ControlKind::kOptionButton:
        return click(*control);
      case ControlKind::kLabel:
      case ControlKind::kFrame:
        // A label or frame passes the focus onward; when nothing follows it, the key still counts
        // and the focus is unchanged.
        if (Control* next = next_in_tab_order(form, *control)) form.move_focus(next);
        return true;
      // Other kinds with a matching caption are passed over so that a later control can take the
      // letter.
      default:
        continue;
    }
  }
  return false;
}

bool User::press_shortcut(Form& form, std::u16string_view shortcut) {
  if (!form_usable(form)) return false;
  // The first menu in controls() with an equal shortcut is clicked; if that match is disabled the
  // result is false, and later menus are not tried.
  for (Control* control : form.controls()) {
    if (control->kind() == ControlKind::kMenu &&
        static_cast<Menu*>(control)->Shortcut() == shortcut) {
      return click_menu(*static_cast<Menu*>(control));
    }
  }
  return false;
}

bool User::click_menu(Menu& item) {
  if (!form_usable(item.Parent()) || item.is_separator()) return false;
  // Walks up through the parent menus: a hidden or disabled item, or any menu above it, blocks the
  // click.
  for (Menu* menu = &item; menu != nullptr; menu = menu->parent_menu()) {
    if (!menu->Visible() || !menu->Enabled()) return false;
  }
  item.raise(item.on_click);
  return true;
}

bool User::minimize(Form& form) {
  if (!form_usable(form)) return false;
  form.SetWindowState(WindowState::kMinimized);
  return true;
}

bool User::restore(Form& form) {
  if (!form_usable(form)) return false;
  form.SetWindowState(WindowState::kNormal);
  return true;
}

bool User::uncover(Form& form) {
  if (!form_usable(form)) return false;
  // Uncovering only repaints; the form's size and window state stay as they were.
  form.repaint();
  return true;
}

bool User::resize(Form& form, Twips width, Twips height) {
  // A negative size is refused; 0 by 0 is allowed.
  if (!form_usable(form) || width < 0 || height < 0) return false;
  form.SetClientSize(width, height);
  return true;
}

bool User::close(Form& form) {
  // Close needs only a loaded form, so a hidden form can still be closed.
  if (!form.Loaded()) return false;
  form.Unload();
  return true;
}

}  // namespace platform::forms
