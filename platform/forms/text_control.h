// The part the two text controls (TextBox, RichTextBox) share: the text and the selection in
// it, counted in UTF-16 units from 0.
#ifndef ZZ_PLATFORM_FORMS_TEXT_CONTROL_H_
#define ZZ_PLATFORM_FORMS_TEXT_CONTROL_H_

#include <cstdint>

#include "platform/forms/control.h"

namespace platform::forms {

class TextControl : public Control {
 public:
  const platform::Text& Text() const { return text_; }
  int32_t SelStart() const { return sel_start_; }
  int32_t SelLength() const { return sel_length_; }
  platform::Text SelText() const { return text_.substr(sel_start_, sel_length_); }

  bool takes_focus() const override { return true; }

 protected:
  TextControl(ControlKind kind, Form& form, platform::Text name)
      : Control(kind, form, std::move(name)) {}

  // Returns `start` clamped to the text; a negative start raises kInvalidPropertyValue.
  int32_t checked_sel_start(int32_t start) const;
  // Returns `length` clamped to the text after the selection start; a negative length raises
  // kInvalidPropertyValue.
  int32_t checked_sel_length(int32_t length) const;

  platform::Text text_;
  int32_t sel_start_ = 0;
  int32_t sel_length_ = 0;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_TEXT_CONTROL_H_
