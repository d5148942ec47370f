// Combo boxes: the drop-down list (choose an item only) and the drop-down combo (type a text
// or choose an item).
//
// Choosing an item, by the user or by program (SetListIndex, SetText), raises Click at once,
// inside the choosing statement; choosing never raises Change. A drop-down combo raises Change
// when its text is typed or set by program.
#ifndef ZZ_PLATFORM_FORMS_COMBO_BOX_H_
#define ZZ_PLATFORM_FORMS_COMBO_BOX_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/forms/control.h"

namespace platform::forms {

enum class ComboStyle : int32_t { kDropDownCombo = 0, kDropDownList = 2 };

class ComboBox : public Control {
 public:
  ComboBox(Form& form, platform::Text name)
      : Control(ControlKind::kComboBox, form, std::move(name)) {}

  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle style);

  // Removes every item and the selection; a drop-down combo's text is emptied too. Raises
  // nothing.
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

  // The drop-down list's selected item ("" for none), or the drop-down combo's text.
  platform::Text Text() const;
  // A drop-down list selects the first item equal to `text` (Click as SetListIndex), and
  // raises kTextReadOnly when there is none; a drop-down combo takes the text (Change when it
  // differs) and selects the item equal to it, if any, without Click.
  void SetText(platform::Text text);

  bool takes_focus() const override { return true; }

  std::function<void()> on_click;
  std::function<void()> on_change;
  // A key typed in the combo, before it acts (see TextBox::on_key_press).
  std::function<void(int16_t& key_ascii)> on_key_press;

 private:
  friend class User;
  void type_key(int16_t key);

  ComboStyle style_ = ComboStyle::kDropDownCombo;
  std::vector<platform::Text> items_;
  int32_t list_index_ = -1;
  platform::Text text_;  // the drop-down combo's own text
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_COMBO_BOX_H_
