// Combo boxes: the style, the drop-down combo's text and its typing.
#include "platform/forms/combo_box.h"

#include "platform/forms/form_errors.h"

namespace platform::forms {

void ComboBox::SetStyle(ComboStyle style) {
  // There is no early return, so setting the same style still sends a text change notice.
  style_ = style;
  changed(Change::kText);
}

void ComboBox::after_clear() {
  if (style_ == ComboStyle::kDropDownCombo) text_.clear();
}

void ComboBox::after_select(int32_t index) {
  // An index of -1 (no selection) leaves the combo's text as it is.
  if (style_ == ComboStyle::kDropDownCombo && index >= 0) text_ = items()[index];
}

platform::Text ComboBox::Text() const {
  if (style_ == ComboStyle::kDropDownCombo) return text_;
  return selected_item();
}

void ComboBox::SetText(platform::Text text) {
  int32_t found = -1;
  // The loop stops at the first equal item, so duplicates resolve to the lowest index.
  for (int32_t i = 0; i < ListCount() && found < 0; ++i) {
    if (items()[i] == text) found = i;
  }
  // In a drop-down list, a match goes through SetListIndex and raises its Click; no match raises
  // kTextReadOnly.
  if (style_ == ComboStyle::kDropDownList) {
    if (found < 0) raise_form_error(kTextReadOnly);
    SetListIndex(found);
    return;
  }
  const bool differs = text != text_;
  text_ = std::move(text);
  // For example, "b" with items "a" and "b" selects index 1 quietly, without Click, and sends only
  // a selection notice.
  if (found != ListIndex()) {
    set_list_index_quietly(found);
    changed(Change::kSelection);
  }
  if (!differs) return;
  changed(Change::kText);
  raise(on_change);
}

void ComboBox::type_key(int16_t key) {
  raise(on_key_press, key);
  // The handler gets the key by reference, so it can set it to 0 to drop it. Enter (13) and Esc
  // (27) never edit the text. Backspace (8) on "ab" gives "a", which then goes through SetText.
  if (key == 0 || key == 13 || key == 27 || style_ == ComboStyle::kDropDownList) return;
  platform::Text typed = text_;
  if (key == 8) {
    if (!typed.empty()) typed.pop_back();
  } else {
    typed += static_cast<char16_t>(key);
  }
  SetText(std::move(typed));
}

}  // namespace platform::forms
