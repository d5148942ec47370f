// A tab control: tabs with captions, one selected; the controls standing on a tab are shown
// only while it is selected.
//
// Selecting another tab, by the user or by program, first shows that tab's controls and hides
// the others, then raises Click with the tab that was selected before.
#ifndef ZZ_PLATFORM_FORMS_TAB_STRIP_H_
#define ZZ_PLATFORM_FORMS_TAB_STRIP_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/forms/control.h"

namespace platform::forms {

class TabStrip : public Control {
 public:
  TabStrip(Form& form, Text name) : Control(ControlKind::kTabStrip, form, std::move(name)) {}

  // Makes the tabs, one per caption, tab 0 selected; raises nothing (design time).
  void SetTabs(std::vector<Text> captions);
  int32_t Tabs() const { return static_cast<int32_t>(captions_.size()); }
  // The selected tab, counted from 0.
  int32_t Tab() const { return tab_; }
  // Selects tab `tab`; past the end raises kInvalidPropertyArrayIndex. A change raises Click.
  void SetTab(int32_t tab);
  // The caption of tab `tab`; past the end raises kInvalidPropertyArrayIndex.
  const Text& TabCaption(int32_t tab) const;
  void SetTabCaption(int32_t tab, Text caption);

  bool takes_focus() const override { return true; }

  std::function<void(int32_t previous_tab)> on_click;

 private:
  std::vector<Text> captions_;
  int32_t tab_ = 0;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_TAB_STRIP_H_
