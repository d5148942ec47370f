// Command buttons and option buttons.
#include "platform/forms/buttons.h"

#include "platform/forms/form.h"

namespace platform::forms {

// The setters return early on an equal value, so no change notice is sent when nothing changes.
void CommandButton::SetCaption(Text caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed(Change::kCaption);
}

void CommandButton::SetStyle(ButtonStyle style) {
  if (style == style_) return;
  style_ = style;
  // A change of style is reported as a picture change, since it decides whether the picture is
  // shown.
  changed(Change::kPicture);
}

void CommandButton::SetPicture(StdPicture picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  changed(Change::kPicture);
}

bool CommandButton::Default() const { return Parent().default_button() == this; }

// The form decides which button holds the default part; a notice is sent even when nothing
// changed.
void CommandButton::SetDefault(bool is_default) {
  Parent().set_default_button(this, is_default);
  changed(Change::kValue);
}

bool CommandButton::Cancel() const { return Parent().cancel_button() == this; }

void CommandButton::SetCancel(bool is_cancel) {
  Parent().set_cancel_button(this, is_cancel);
  changed(Change::kValue);
}

void OptionButton::SetCaption(Text caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed(Change::kCaption);
}

// Selecting again returns here with no Click. Clearing sends a notice and returns without Click.
// Selecting clears every other option button with the same container control, each of which sends
// its own notice, and then raises Click.
void OptionButton::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  changed(Change::kSelection);
  if (!value) return;
  for (Control* other : Parent().controls()) {
    if (other == this || other->kind() != ControlKind::kOptionButton ||
        other->container().control != container().control) {
      continue;
    }
    // The kind check above makes this downcast match the object's real type.
    auto* option = static_cast<OptionButton*>(other);
    if (option->value_) {
      option->value_ = false;
      option->changed(Change::kSelection);
    }
  }
  raise(on_click);
}

}  // namespace platform::forms
