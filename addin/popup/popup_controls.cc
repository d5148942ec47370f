// Adding the popup's controls, and finding and emptying the target popups.
#include "addin/popup/popup_controls.h"

#include "addin/core/addin_errors.h"
#include "addin/core/module_state.h"

namespace addin {

using platform::commandbars::CommandBarControl;
using platform::commandbars::CommandBarPopup;

std::shared_ptr<CommandBarControl> add_control(CommandBarPopup& parent,
                                               const ControlSpec& described, BuildSteps& steps) {
  std::shared_ptr<CommandBarControl> control;
  // Each member is set in its own step; when the adding itself fails under the passing-over
  // runner, control stays null and no setter is tried.
  steps.run([&] { control = parent.Controls()->Add(described.type, /*temporary=*/true); });
  if (control == nullptr) return nullptr;
  steps.run([&] { control->SetCaption(described.caption); });
  // A face id of 0 or an empty tag leaves that member unset.
  if (described.face_id != 0) steps.run([&] { control->SetFaceId(described.face_id); });
  if (!described.tag.empty()) steps.run([&] { control->SetTag(described.tag); });
  if (described.begin_group) steps.run([&] { control->SetBeginGroup(true); });
  return control;
}

ControlSpec no_translation_button() {
  return {.caption = platform::Text(kNoTranslationCaption),
          .face_id = kNoTranslationFaceId,
          .begin_group = true};
}

namespace {

// A null control and a control that is not a popup both raise kObjectNotSet.
std::shared_ptr<CommandBarPopup> as_popup(const std::shared_ptr<CommandBarControl>& control) {
  std::shared_ptr<CommandBarPopup> popup = control ? control->AsPopup() : nullptr;
  if (popup == nullptr) {
    raise(kObjectNotSet);
  }
  return popup;
}

}  // namespace

std::shared_ptr<CommandBarPopup> find_target_popup(platform::word::Application& word,
                                                   const platform::Text& bar_name) {
  // The product-title bar holds the popup directly under its tag; any other bar is read on the
  // active document and reached through two captioned levels.
  if (bar_name == ProduktuIzenburua) {
    return as_popup(
        word.CommandBars()->Item(bar_name)->FindControl(platform::Text(kLookupPopupTag)));
  }
  auto menu = as_popup(word.ActiveDocument()->CommandBars()->Item(bar_name)->Controls()->Item(
      platform::Text(ProduktuIzenburua)));
  return as_popup(menu->Controls()->Item(platform::Text(kMenuLookupCaption)));
}

void empty_popup(CommandBarPopup& popup, BuildSteps& steps) {
  // Children are deleted before their parent at each of the three levels, and every deletion is
  // its own step, so one failure under the passing-over runner does not stop the rest.
  for (const auto& outer : popup.Controls()->Enumerate()) {
    if (auto outer_popup = outer->AsPopup()) {
      for (const auto& inner : outer_popup->Controls()->Enumerate()) {
        if (auto inner_popup = inner->AsPopup()) {
          for (const auto& innermost : inner_popup->Controls()->Enumerate()) {
            steps.run([&] { innermost->Delete(); });
          }
        }
        steps.run([&] { inner->Delete(); });
      }
    }
    steps.run([&] { outer->Delete(); });
  }
}

}  // namespace addin
