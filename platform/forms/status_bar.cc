// Status bars and their panels.
#include "platform/forms/status_bar.h"

#include "platform/forms/form_errors.h"

namespace platform::forms {

// A panel is not a control, so it reports through its bar as a change of items.
void StatusPanel::SetText(platform::Text text) {
  if (text == text_) return;
  text_ = std::move(text);
  bar_.changed(Change::kItems);
}

// Unlike SetText, an equal width is still notified.
void StatusPanel::SetWidth(Twips width) {
  if (width < 0) raise_form_error(kInvalidPropertyValue);
  width_ = width;
  bar_.changed(Change::kItems);
}

// Example: panel 3, after panels of 1000 and 2000, starts at 3000; panel 1 starts at 0.
Twips StatusPanel::Left() const {
  Twips left = 0;
  for (int32_t i = 1; i < index_; ++i) left += bar_.Panel(i).Width();
  return left;
}

StatusBar::~StatusBar() = default;

StatusPanel& StatusBar::AddPanel(Twips width) {
  if (width < 0) raise_form_error(kInvalidPropertyValue);
  // The new panel's index is the count plus one, so panels count from 1. The width is set through
  // friendship after construction.
  panels_.push_back(std::unique_ptr<StatusPanel>(new StatusPanel(*this, PanelCount() + 1)));
  panels_.back()->width_ = width;
  changed(Change::kItems);
  return *panels_.back();
}

// Index 1 maps to panels_[0].
StatusPanel& StatusBar::Panel(int32_t index) const {
  if (index < 1 || index > PanelCount()) raise_form_error(kIndexOutOfBounds);
  return *panels_[index - 1];
}

}  // namespace platform::forms
