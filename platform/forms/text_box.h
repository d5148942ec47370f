// A single-line text box with its Change and KeyPress events.
#ifndef ZZ_PLATFORM_FORMS_TEXT_BOX_H_
#define ZZ_PLATFORM_FORMS_TEXT_BOX_H_

#include <cstdint>
#include <functional>

#include "platform/forms/text_control.h"

namespace platform::forms {

class TextBox : public TextControl {
 public:
  TextBox(Form& form, platform::Text name)
      : TextControl(ControlKind::kTextBox, form, std::move(name)) {}

  // Sets the text, the caret to its end; raises Change when the text differs.
  void SetText(platform::Text text);
  // Sets the selection start (clamped to the text) and makes the selection empty; a negative
  // start raises kInvalidPropertyValue.
  void SetSelStart(int32_t start);
  // Sets the selection length (clamped to the text); a negative length raises
  // kInvalidPropertyValue.
  void SetSelLength(int32_t length);
  // Replaces the selection by `text`, caret after it; raises Change when the text differs.
  void SetSelText(const platform::Text& text);

  std::function<void()> on_change;
  // Raised for each key the user types, before the key acts; a handler that sets the key to
  // 0 cancels it. Keys: a character, 8 (backspace), 13 (Enter), 27 (Esc).
  std::function<void(int16_t& key_ascii)> on_key_press;

 private:
  friend class User;
  // Acts on one typed key as the platform does: KeyPress, then the edit and Change.
  void type_key(int16_t key);
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_TEXT_BOX_H_
