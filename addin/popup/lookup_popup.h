// The lookup popup: the popup on the add-in's command bar and its twin in the add-in's menu,
// which show for the word at the cursor its lemmas, the category labels of the senses that
// apply and the fields of those senses, one display-only button per field. The template's
// macros refresh it through the two entry points; closing a document empties the bar's popup.
#ifndef ZZ_ADDIN_POPUP_LOOKUP_POPUP_H_
#define ZZ_ADDIN_POPUP_LOOKUP_POPUP_H_

#include <memory>
#include <string_view>

#include "addin/popup/lookup_road.h"
#include "platform/commandbars/command_bars.h"
#include "platform/scripting/dictionary.h"
#include "platform/text/text.h"
#include "platform/word/application.h"

namespace addin {

// The popup's map from popup tag (sense label, "/", lemma) to the sense texts of that submenu,
// joined by "<A>"; made anew by every build once the dictionary is known to be loaded.
extern platform::Dictionary KontsultaAdierak;

// The text of the box that says the lookup is not available in e-mail messages.
extern const std::u16string_view kNotAvailableMessage;

class LookupPopup {
 public:
  // Requires `word` and `road` to outlive the object.
  LookupPopup(platform::word::Application& word, LookupRoad& road) : word_(word), road_(road) {}

  // Refresh the popup on the command bar, or in the menu of "Menu Bar". With no document
  // open, nothing happens; in an e-mail message of a version other than "10.0", the
  // not-available box is shown and the popup is left alone; otherwise the popup is built.
  // Every failure ends the call silently.
  void Kontsulta_Eguneratu_ZUZU();
  void Menuko_Kontsulta_Eguneratu_ZUZU();

  // Empties the target popup of `bar_name` (see find_target_popup), builds it anew for the
  // candidate words at the cursor, gives it the focus and returns it. A failure before the
  // first candidate's analyses are in leaves only the popup-level "Ez du itzulpena aurkitu"
  // button and returns nullptr (a missing target popup raises its error instead); later
  // failures are passed over. Sets UnekoHizkuntza to the selection's language.
  std::shared_ptr<platform::commandbars::CommandBarPopup> CreateAddInCommandBarButtonPopup(
      const platform::Text& bar_name);

 private:
  void refresh(std::u16string_view bar_name);

  platform::word::Application& word_;
  LookupRoad& road_;
};

// Empties the popup tagged "Kontsulta" on the command bar "Trobisk ZA/NO Hiztegia", three
// levels deep, after setting the customization context to the active document; the menu's
// twin is not touched. Every failing step is skipped.
void RemoveAddInCommandBarButtonPopup(platform::word::Application& word);

}  // namespace addin

#endif  // ZZ_ADDIN_POPUP_LOOKUP_POPUP_H_
