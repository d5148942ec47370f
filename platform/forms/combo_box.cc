// Combo boxes: items, the selection and its Click, the drop-down combo's text.
#include "platform/forms/combo_box.h"

#include "platform/forms/form_errors.h"

namespace platform::forms {

void ComboBox::SetStyle(ComboStyle style) {
  style_ = style;
  changed(Change::kText);
}

void ComboBox::Clear() {
  items_.clear();
  list_index_ = -1;
  if (style_ == ComboStyle::kDropDownCombo) text_.clear();
  changed(Change::kItems);
}

void ComboBox::AddItem(platform::Text item, int32_t index) {
  if (index < -1 || index > ListCount()) raise_form_error(kInvalidProcedureCall);
  if (index == -1) index = ListCount();
  items_.insert(items_.begin() + index, std::move(item));
  if (list_index_ >= index) ++list_index_;
  changed(Change::kItems);
}

void ComboBox::RemoveItem(int32_t index) {
  if (index < 0 || index >= ListCount()) raise_form_error(kInvalidProcedureCall);
  items_.erase(items_.begin() + index);
  if (list_index_ == index) {
    list_index_ = -1;
  } else if (list_index_ > index) {
    --list_index_;
  }
  changed(Change::kItems);
}

const platform::Text& ComboBox::List(int32_t index) const {
  if (index < 0 || index >= ListCount()) raise_form_error(kInvalidPropertyArrayIndex);
  return items_[index];
}

void ComboBox::SetList(int32_t index, platform::Text item) {
  if (index < 0 || index >= ListCount()) raise_form_error(kInvalidPropertyArrayIndex);
  items_[index] = std::move(item);
  changed(Change::kItems);
}

void ComboBox::SetListIndex(int32_t index) {
  if (index < -1 || index >= ListCount()) raise_form_error(kInvalidPropertyValue);
  if (index == list_index_) return;
  list_index_ = index;
  if (style_ == ComboStyle::kDropDownCombo && index >= 0) text_ = items_[index];
  changed(Change::kSelection);
  if (index >= 0) raise(on_click);
}

platform::Text ComboBox::Text() const {
  if (style_ == ComboStyle::kDropDownCombo) return text_;
  return list_index_ >= 0 ? items_[list_index_] : platform::Text();
}

void ComboBox::SetText(platform::Text text) {
  int32_t found = -1;
  for (int32_t i = 0; i < ListCount() && found < 0; ++i) {
    if (items_[i] == text) found = i;
  }
  if (style_ == ComboStyle::kDropDownList) {
    if (found < 0) raise_form_error(kTextReadOnly);
    SetListIndex(found);
    return;
  }
  const bool differs = text != text_;
  text_ = std::move(text);
  if (found != list_index_) {
    list_index_ = found;
    changed(Change::kSelection);
  }
  if (!differs) return;
  changed(Change::kText);
  raise(on_change);
}

void ComboBox::type_key(int16_t key) {
  raise(on_key_press, key);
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
