// Toolbars and their buttons.
#include "platform/forms/toolbar.h"

#include "platform/forms/form_errors.h"
#include "platform/forms/image_list.h"

namespace platform::forms {

// Any change to a button is reported on its toolbar as an items change; setting the same value
// again reports nothing.
void ToolbarButton::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  toolbar_.changed(Change::kItems);
}

// Unlike SetEnabled, this reports a change even when the text is the same.
void ToolbarButton::SetToolTipText(Text text) {
  tool_tip_ = std::move(text);
  toolbar_.changed(Change::kItems);
}

StdPicture ToolbarButton::picture() const {
  // The disabled list is used only for a disabled button and only when one is set. An index
  // outside 1..Count of the chosen list, including 0, gives an empty picture.
  ImageList* images = !enabled_ && toolbar_.disabled_images_ != nullptr ? toolbar_.disabled_images_
                                                                        : toolbar_.images_;
  if (images == nullptr || image_ < 1 || image_ > images->Count()) return StdPicture();
  return images->ListImage(image_);
}

Toolbar::~Toolbar() = default;

ToolbarButton& Toolbar::AddButton(Text caption, Text key, int32_t image) {
  // Empty keys are never compared, so any number of buttons may have none.
  if (!key.empty()) {
    for (const auto& button : buttons_) {
      if (button->key_ == key) raise_form_error(kKeyNotUnique);
    }
  }
  // The new button's index is its place counted from 1: with 3 buttons already, it gets 4. Each
  // button is heap-owned by buttons_, so returned references stay valid as more are added.
  buttons_.push_back(std::unique_ptr<ToolbarButton>(new ToolbarButton(*this, ButtonCount() + 1)));
  ToolbarButton& button = *buttons_.back();
  button.caption_ = std::move(caption);
  button.key_ = std::move(key);
  button.image_ = image;
  changed(Change::kItems);
  return button;
}

ToolbarButton& Toolbar::AddSeparator() {
  // A separator takes an index like any button and keeps an empty caption and key and image 0.
  buttons_.push_back(std::unique_ptr<ToolbarButton>(new ToolbarButton(*this, ButtonCount() + 1)));
  buttons_.back()->separator_ = true;
  changed(Change::kItems);
  return *buttons_.back();
}

ToolbarButton& Toolbar::Button(int32_t index) const {
  if (index < 1 || index > ButtonCount()) raise_form_error(kIndexOutOfBounds);
  return *buttons_[index - 1];
}

// An empty key matches no button, not even one added without a key.
ToolbarButton& Toolbar::Button(const Text& key) const {
  for (const auto& button : buttons_) {
    if (!key.empty() && button->key_ == key) return *button;
  }
  raise_form_error(kElementNotFound);
}

}  // namespace platform::forms
