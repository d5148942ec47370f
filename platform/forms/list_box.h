// A list box with single selection, and the horizontal scroll range that the list-box message
// LB_SETHORIZONTALEXTENT sets (user32.h).
//
// Selecting an item by program (SetListIndex) raises Click at once, before the statement
// completes, as the user's choice does; a double-click chooses the item and then raises
// DblClick.
#ifndef ZZ_PLATFORM_FORMS_LIST_BOX_H_
#define ZZ_PLATFORM_FORMS_LIST_BOX_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/forms/control.h"

namespace platform::forms {

class ListBox : public Control {
 public:
  ListBox(Form& form, platform::Text name)
      : Control(ControlKind::kListBox, form, std::move(name)) {}

  // Removes every item and the selection; raises nothing.
  void Clear();
  // As ComboBox::AddItem.
  void AddItem(platform::Text item, int32_t index = -1);
  void RemoveItem(int32_t index);
  int32_t ListCount() const { return static_cast<int32_t>(items_.size()); }
  // Returns the item at `index`, counted from 0; out of range raises
  // kInvalidPropertyArrayIndex.
  const platform::Text& List(int32_t index) const;
  void SetList(int32_t index, platform::Text item);
  const std::vector<platform::Text>& items() const { return items_; }

  // The selected item, -1 for none.
  int32_t ListIndex() const { return list_index_; }
  // As ComboBox::SetListIndex: a change to an item raises Click before this returns.
  void SetListIndex(int32_t index);
  // The selected item, "" for none.
  platform::Text Text() const;

  // The width in pixels that the list scrolls sideways over; 0 for none.
  int32_t horizontal_extent() const { return horizontal_extent_; }

  bool takes_focus() const override { return true; }

  std::function<void()> on_click;
  std::function<void()> on_dbl_click;

 private:
  friend class User;
  friend class ListBoxMessages;

  std::vector<platform::Text> items_;
  int32_t list_index_ = -1;
  int32_t horizontal_extent_ = 0;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_LIST_BOX_H_
