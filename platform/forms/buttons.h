// Command buttons (plain, or graphical with a picture; the form's default and cancel buttons)
// and option buttons, grouped by their container.
#ifndef ZZ_PLATFORM_FORMS_BUTTONS_H_
#define ZZ_PLATFORM_FORMS_BUTTONS_H_

#include <functional>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace platform::forms {

enum class ButtonStyle : int32_t { kStandard = 0, kGraphical = 1 };

class CommandButton : public Control {
 public:
  CommandButton(Form& form, Text name)
      : Control(ControlKind::kCommandButton, form, std::move(name)) {}

  const Text& Caption() const { return caption_; }
  void SetCaption(Text caption);
  ButtonStyle Style() const { return style_; }
  void SetStyle(ButtonStyle style);
  // The picture of a graphical button.
  const StdPicture& Picture() const { return picture_; }
  void SetPicture(StdPicture picture);
  // The form's default button is clicked by Enter, its cancel button by Esc; making a button
  // the default (or cancel) button takes that part from any other button of the form.
  bool Default() const;
  void SetDefault(bool is_default);
  bool Cancel() const;
  void SetCancel(bool is_cancel);

  bool takes_focus() const override { return true; }
  Text access_caption() const override { return caption_; }

  std::function<void()> on_click;

 private:
  friend class User;
  void click() { raise(on_click); }

  Text caption_;
  ButtonStyle style_ = ButtonStyle::kStandard;
  StdPicture picture_;
};

// An option button. The option buttons with the same container form a group in which at most
// one is selected.
class OptionButton : public Control {
 public:
  OptionButton(Form& form, Text name)
      : Control(ControlKind::kOptionButton, form, std::move(name)) {}

  const Text& Caption() const { return caption_; }
  void SetCaption(Text caption);
  bool Value() const { return value_; }
  // Selecting an option (by program or by the user) clears the others of its group and raises
  // its Click; clearing it, or selecting it again, raises nothing.
  void SetValue(bool value);

  bool takes_focus() const override { return true; }
  Text access_caption() const override { return caption_; }

  std::function<void()> on_click;

 private:
  Text caption_;
  bool value_ = false;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_BUTTONS_H_
