// Combo boxes: the drop-down list (choose an item only) and the drop-down combo (type a text
// or choose an item).
//
// Choosing an item, by the user or by program (SetListIndex, SetText), raises Click at once,
// inside the choosing statement; choosing never raises Change. A drop-down combo raises Change
// when its text is typed or set by program. The items and the selection are ListControl's.
#ifndef ZZ_PLATFORM_FORMS_COMBO_BOX_H_
#define ZZ_PLATFORM_FORMS_COMBO_BOX_H_

#include <cstdint>
#include <functional>

#include "platform/forms/list_control.h"

namespace platform::forms {

enum class ComboStyle : int32_t { kDropDownCombo = 0, kDropDownList = 2 };

class ComboBox : public ListControl {
 public:
  ComboBox(Form& form, platform::Text name)
      : ListControl(ControlKind::kComboBox, form, std::move(name)) {}

  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle style);

  // The drop-down list's selected item ("" for none), or the drop-down combo's text.
  platform::Text Text() const;
  // A drop-down list selects the first item equal to `text` (Click as SetListIndex), and
  // raises kTextReadOnly when there is none; a drop-down combo takes the text (Change when it
  // differs) and selects the item equal to it, if any, without Click.
  void SetText(platform::Text text);

  std::function<void()> on_change;
  // A key typed in the combo, before it acts (see TextBox::on_key_press).
  std::function<void(int16_t& key_ascii)> on_key_press;

 private:
  friend class User;
  void type_key(int16_t key);
  // A drop-down combo's text is emptied with its items, and follows the selected item.
  void after_clear() override;
  void after_select(int32_t index) override;

  ComboStyle style_ = ComboStyle::kDropDownCombo;
  platform::Text text_;  // the drop-down combo's own text
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_COMBO_BOX_H_
