// The controls that the popup build adds: temporary, without an action, with the captions and
// face ids of the lookup popup; and the target popups on the add-in's command bar and menu,
// with their three-level emptying.
#ifndef ZZ_ADDIN_POPUP_POPUP_CONTROLS_H_
#define ZZ_ADDIN_POPUP_POPUP_CONTROLS_H_

#include <cstdint>
#include <memory>
#include <string_view>

#include "addin/popup/build_steps.h"
#include "platform/commandbars/command_bars.h"
#include "platform/text/text.h"
#include "platform/word/application.h"

namespace addin {

inline constexpr std::u16string_view kLookupPopupTag = u"Kontsulta";
inline constexpr std::u16string_view kMenuBarName = u"Menu Bar";
inline constexpr std::u16string_view kMenuLookupCaption = u"Kontsulta ZA/N&O";

inline constexpr std::u16string_view kNotLoadedCaption = u"Trobisk Hiztegia ez dago kargatua";
inline constexpr std::u16string_view kNoTranslationCaption = u"Ez du itzulpena aurkitu";
inline constexpr std::u16string_view kCurrentLanguageSuffix = u" da uneko hizkuntza";
inline constexpr std::u16string_view kSeparatorCaption = u"   ------------------------";
inline constexpr int32_t kNotLoadedFaceId = 1019;
inline constexpr int32_t kNoTranslationFaceId = 463;

struct ControlSpec {
  int32_t type = platform::commandbars::kControlButton;
  platform::Text caption = {};
  int32_t face_id = 0;  // 0: not set
  bool begin_group = false;
  platform::Text tag = {};  // empty: not set
};

// Adds a temporary control as `described` at the end of `parent`'s controls, each member set in a
// step of its own, and returns it; nullptr when the adding failed in the second phase.
std::shared_ptr<platform::commandbars::CommandBarControl> add_control(
    platform::commandbars::CommandBarPopup& parent, const ControlSpec& described,
    BuildSteps& steps);

// The popup-level button "Ez du itzulpena aurkitu" (FaceId 463, beginning a group).
ControlSpec no_translation_button();

// Returns the target popup for the command-bar name `bar_name`: for the product title, the
// control tagged "Kontsulta" on the application's bar of that name; for any other name, on the
// active document's bar of that name, the control captioned with the product title and under
// it the one captioned "Kontsulta ZA/N&O". Raises the host's error when a bar or a caption is
// missing, and 91 (no object) when there is no such tag or the control is not a popup.
std::shared_ptr<platform::commandbars::CommandBarPopup> find_target_popup(
    platform::word::Application& word, const platform::Text& bar_name);

// Deletes every control of `popup`, three levels deep and innermost first; the popup stays.
// Each deletion is a step of `steps`.
void empty_popup(platform::commandbars::CommandBarPopup& popup, BuildSteps& steps);

}  // namespace addin

#endif  // ZZ_ADDIN_POPUP_POPUP_CONTROLS_H_
