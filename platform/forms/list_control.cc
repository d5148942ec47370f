// The list controls' items, the selection and its Click.
#include "platform/forms/list_control.h"

#include "platform/forms/form_errors.h"

namespace platform::forms {

void ListControl::Clear() {
  items_.clear();
  // The selection is reset before after_clear so the kind sees -1. No Click is raised.
  list_index_ = -1;
  after_clear();
  changed(Change::kItems);
}

void ListControl::AddItem(platform::Text item, int32_t index) {
  // An index equal to ListCount is allowed and appends, just as -1 does.
  if (index < -1 || index > ListCount()) raise_form_error(kInvalidProcedureCall);
  if (index == -1) index = ListCount();
  items_.insert(items_.begin() + index, std::move(item));
  // Keeps the selection on the same item: with 2 selected, an insert at 1 or 2 moves it to 3,
  // while an insert at 3 leaves it at 2. A -1 selection never shifts, because index is 0 or more
  // here.
  if (list_index_ >= index) ++list_index_;
  changed(Change::kItems);
}

void ListControl::RemoveItem(int32_t index) {
  if (index < 0 || index >= ListCount()) raise_form_error(kInvalidProcedureCall);
  items_.erase(items_.begin() + index);
  // Removing the selected item leaves nothing selected, without a Click. Removing below the
  // selection shifts it down: with 3 selected, removing 1 gives 2.
  if (list_index_ == index) {
    list_index_ = -1;
  } else if (list_index_ > index) {
    --list_index_;
  }
  changed(Change::kItems);
}

const platform::Text& ListControl::List(int32_t index) const {
  if (index < 0 || index >= ListCount()) raise_form_error(kInvalidPropertyArrayIndex);
  return items_[index];
}

void ListControl::SetList(int32_t index, platform::Text item) {
  if (index < 0 || index >= ListCount()) raise_form_error(kInvalidPropertyArrayIndex);
  items_[index] = std::move(item);
  changed(Change::kItems);
}

void ListControl::SetListIndex(int32_t index) {
  if (index < -1 || index >= ListCount()) raise_form_error(kInvalidPropertyValue);
  // Reselecting the current index returns before any hook, notice or Click. Otherwise the order is
  // after_select, then the notice, then Click, and selecting -1 raises no Click.
  if (index == list_index_) return;
  list_index_ = index;
  after_select(index);
  changed(Change::kSelection);
  if (index >= 0) raise(on_click);
}

platform::Text ListControl::selected_item() const {
  return list_index_ >= 0 ? items_[list_index_] : platform::Text();
}

}  // namespace platform::forms
