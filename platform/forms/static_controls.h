// The controls that show and take no input of their own: labels, frames and images.
#ifndef ZZ_PLATFORM_FORMS_STATIC_CONTROLS_H_
#define ZZ_PLATFORM_FORMS_STATIC_CONTROLS_H_

#include <functional>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace platform::forms {

// A label. Its access key ("&" in the caption) moves the focus to the control that follows it
// in the tab order.
class Label : public Control {
 public:
  Label(Form& form, Text name) : Control(ControlKind::kLabel, form, std::move(name)) {}

  const Text& Caption() const { return caption_; }
  void SetCaption(Text caption);
  Text access_caption() const override { return caption_; }

  std::function<void()> on_click;

 private:
  friend class User;
  Text caption_;
};

// A frame: a container of controls (option buttons in it form one group), with or without a
// caption; its access key moves the focus as a label's does.
class Frame : public Control {
 public:
  Frame(Form& form, Text name) : Control(ControlKind::kFrame, form, std::move(name)) {}

  const Text& Caption() const { return caption_; }
  void SetCaption(Text caption);
  Text access_caption() const override { return caption_; }

 private:
  Text caption_;
};

// An image control showing a picture, or nothing.
class Image : public Control {
 public:
  Image(Form& form, Text name) : Control(ControlKind::kImage, form, std::move(name)) {}

  const StdPicture& Picture() const { return picture_; }
  void SetPicture(StdPicture picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch) { stretch_ = stretch; }

  std::function<void()> on_click;

 private:
  friend class User;
  StdPicture picture_;
  bool stretch_ = false;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_STATIC_CONTROLS_H_
