// The tab control.
#include "platform/forms/tab_strip.h"

#include "platform/forms/form.h"
#include "platform/forms/form_errors.h"

namespace platform::forms {

// The selection returns to tab 0 without Click or focus checks, whatever tab was selected before.
void TabStrip::SetTabs(std::vector<Text> captions) {
  captions_ = std::move(captions);
  tab_ = 0;
  changed(Change::kItems);
}

// The new tab is stored and notified before check_focus, so the focus check already sees the newly
// shown controls. Click receives the old tab, as "tabs_Click 0->1" in the form tests shows.
void TabStrip::SetTab(int32_t tab) {
  if (tab < 0 || tab >= Tabs()) raise_form_error(kInvalidPropertyArrayIndex);
  if (tab == tab_) return;
  const int32_t previous = tab_;
  tab_ = tab;
  changed(Change::kSelection);
  // The controls of the tab left may have held the focus.
  Parent().check_focus();
  raise(on_click, previous);
}

const Text& TabStrip::TabCaption(int32_t tab) const {
  if (tab < 0 || tab >= Tabs()) raise_form_error(kInvalidPropertyArrayIndex);
  return captions_[tab];
}

// An equal caption returns early with no kCaption change.
void TabStrip::SetTabCaption(int32_t tab, Text caption) {
  if (tab < 0 || tab >= Tabs()) raise_form_error(kInvalidPropertyArrayIndex);
  if (captions_[tab] == caption) return;
  captions_[tab] = std::move(caption);
  changed(Change::kCaption);
}

}  // namespace platform::forms
