// The part the two list controls (ComboBox, ListBox) share: their items, the selected item
// and its Click.
//
// Selecting an item by program (SetListIndex) raises Click at once, before the statement
// completes, as the user's choice does.
#ifndef ZZ_PLATFORM_FORMS_LIST_CONTROL_H_
#define ZZ_PLATFORM_FORMS_LIST_CONTROL_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/forms/control.h"

namespace platform::forms {

class ListControl : public Control {
 public:
  // Removes every item and the selection; raises nothing.
  void Clear();
  // Adds `item` at `index` (the end when -1); an index below -1 or past the end raises
  // kInvalidProcedureCall. The selection stays on the item it was on.
  void AddItem(platform::Text item, int32_t index = -1);
  // Removes the item at `index`; out of range raises kInvalidProcedureCall.
  void RemoveItem(int32_t index);
  int32_t ListCount() const { return static_cast<int32_t>(items_.size()); }
  // Returns the item at `index`, counted from 0; out of range raises
  // kInvalidPropertyArrayIndex.
  const platform::Text& List(int32_t index) const;
  void SetList(int32_t index, platform::Text item);
  const std::vector<platform::Text>& items() const { return items_; }

  // The selected item, -1 for none.
  int32_t ListIndex() const { return list_index_; }
  // Selects the item at `index` (-1 for none); an index below -1 or past the end raises
  // kInvalidPropertyValue. A change to an item raises Click before this returns.
  void SetListIndex(int32_t index);

  bool takes_focus() const override { return true; }

  std::function<void()> on_click;

 protected:
  friend class User;

  ListControl(ControlKind kind, Form& form, platform::Text name)
      : Control(kind, form, std::move(name)) {}

  // The selected item, "" for none.
  platform::Text selected_item() const;
  // Sets the selection without Click or notice, for a kind that follows its own text.
  void set_list_index_quietly(int32_t index) { list_index_ = index; }
  // Let a kind of list act on Clear, and on SetListIndex's new selection, before the change
  // is announced.
  virtual void after_clear() {}
  virtual void after_select(int32_t) {}

 private:
  std::vector<platform::Text> items_;
  int32_t list_index_ = -1;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_LIST_CONTROL_H_
