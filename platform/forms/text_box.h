// A single-line text box with its Change and KeyPress events.
#ifndef ZZ_PLATFORM_FORMS_TEXT_BOX_H_
#define ZZ_PLATFORM_FORMS_TEXT_BOX_H_

#include <cstdint>
#include <functional>

#include "platform/forms/control.h"

namespace platform::forms {

class TextBox : public Control {
 public:
  TextBox(Form& form, platform::Text name)
      : Control(ControlKind::kTextBox, form, std::move(name)) {}

  const platform::Text& Text() const { return text_; }
  // Sets the text, the caret to its end; raises Change when the text differs.
  void SetText(platform::Text text);
  int32_t SelStart() const { return sel_start_; }
  int32_t SelLength() const { return sel_length_; }
  // Sets the selection start (clamped to the text) and makes the selection empty; a negative
  // start raises kInvalidPropertyValue.
  void SetSelStart(int32_t start);
  // Sets the selection length (clamped to the text); a negative length raises
  // kInvalidPropertyValue.
  void SetSelLength(int32_t length);
  platform::Text SelText() const;
  // Replaces the selection by `text`, caret after it; raises Change when the text differs.
  void SetSelText(const platform::Text& text);

  bool takes_focus() const override { return true; }

  std::function<void()> on_change;
  // Raised for each key the user types, before the key acts; a handler that sets the key to
  // 0 cancels it. Keys: a character, 8 (backspace), 13 (Enter), 27 (Esc).
  std::function<void(int16_t& key_ascii)> on_key_press;

 private:
  friend class User;
  // Acts on one typed key as the platform does: KeyPress, then the edit and Change.
  void type_key(int16_t key);

  platform::Text text_;
  int32_t sel_start_ = 0;
  int32_t sel_length_ = 0;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_TEXT_BOX_H_
