// A status bar with panels side by side, each with a text and a width.
#ifndef ZZ_PLATFORM_FORMS_STATUS_BAR_H_
#define ZZ_PLATFORM_FORMS_STATUS_BAR_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/forms/control.h"

namespace platform::forms {

class StatusBar;

class StatusPanel {
 public:
  const platform::Text& Text() const { return text_; }
  void SetText(platform::Text text);
  Twips Width() const { return width_; }
  void SetWidth(Twips width);
  // The panel's left edge within the status bar: the widths of the panels before it.
  Twips Left() const;

 private:
  friend class StatusBar;
  StatusPanel(StatusBar& bar, int32_t index) : bar_(bar), index_(index) {}

  StatusBar& bar_;
  int32_t index_;
  platform::Text text_;
  Twips width_ = 0;
};

class StatusBar : public Control {
 public:
  StatusBar(Form& form, Text name) : Control(ControlKind::kStatusBar, form, std::move(name)) {}
  ~StatusBar() override;

  // Adds a panel of `width` at the end and returns it.
  StatusPanel& AddPanel(Twips width);
  int32_t PanelCount() const { return static_cast<int32_t>(panels_.size()); }
  // The panel at `index`, counted from 1; out of range raises kIndexOutOfBounds.
  StatusPanel& Panel(int32_t index) const;

 private:
  friend class StatusPanel;
  std::vector<std::unique_ptr<StatusPanel>> panels_;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_STATUS_BAR_H_
