// The lookup popup's entry points; the build itself is PopupBuild's.
#include "addin/popup/lookup_popup.h"

#include "addin/core/module_state.h"
#include "addin/popup/build_steps.h"
#include "addin/popup/popup_build.h"
#include "addin/popup/popup_controls.h"
#include "platform/errors/traps.h"
#include "platform/msgbox/message_box.h"
#include "platform/word/document.h"

namespace addin {

using platform::Text;
using platform::commandbars::CommandBarPopup;

platform::Dictionary KontsultaAdierak;

const std::u16string_view kNotAvailableMessage =
    u"Bertsio honetarako 'Kontsulta ZA/NO' funtzioa ez dago erabilgarri. Kontsultak egin ahal "
    u"izateko, 'Informazio gehiago' ataleko kontsulta-sistema erabil dezakezu.\r\r"
    u"La función 'Kontsulta ZA/NO' no está disponible para esta versión. Si desea realizar "
    u"alguna consulta, puede hacerla en el apartado 'Informazio gehiago'";

namespace {

// Compared as exact text with Version(); only this version allows the lookup in e-mail messages.
constexpr std::u16string_view kVersionWithEmailLookup = u"10.0";

}  // namespace

// This entry point refreshes the command bar's popup, named by the product title; the next one
// refreshes its twin in the menu bar.
void LookupPopup::Kontsulta_Eguneratu_ZUZU() { refresh(ProduktuIzenburua); }

void LookupPopup::Menuko_Kontsulta_Eguneratu_ZUZU() { refresh(kMenuBarName); }

void LookupPopup::refresh(std::u16string_view bar_name) {
  // Any run-time error inside ends the call with nothing shown, including the errors that
  // CreateAddInCommandBarButtonPopup passes on.
  platform::run_ending_silently([&] {
    const int32_t kind = word_.ActiveDocument()->Kind();
    const Text version = word_.Version();
    if (version != kVersionWithEmailLookup && kind == platform::word::kDocumentEmail) {
      platform::show_message_box(
          {.text = Text(kNotAvailableMessage), .caption = Text(ProduktuIzenburua)});
      return;
    }
    CreateAddInCommandBarButtonPopup(Text(bar_name));
  });
}

std::shared_ptr<CommandBarPopup> LookupPopup::CreateAddInCommandBarButtonPopup(
    const Text& bar_name) {
  // Declared outside the try so that the handler can tell a failure to find the target, which is
  // rethrown, from a failure of the build itself.
  std::shared_ptr<CommandBarPopup> target;
  try {
    word_.SetCustomizationContext(word_.ActiveDocument());
    target = find_target_popup(word_, bar_name);
    PopupBuild(word_, road_, *target).run();
    return target;
  } catch (const platform::RuntimeError&) {
    if (target == nullptr) throw;
    // The fallback button is added in the failing phase, so an error while adding it leaves this
    // call too; nullptr tells the caller that the build did not complete.
    BuildSteps failing(BuildSteps::Phase::kFailing);
    add_control(*target, no_translation_button(), failing);
    return nullptr;
  }
}

void RemoveAddInCommandBarButtonPopup(platform::word::Application& word) {
  // One passing-over steps object serves both steps and is handed to empty_popup, so a failure in
  // any step, including finding the popup, is skipped.
  BuildSteps steps(BuildSteps::Phase::kPassingOver);
  steps.run([&] { word.SetCustomizationContext(word.ActiveDocument()); });
  steps.run([&] { empty_popup(*find_target_popup(word, Text(ProduktuIzenburua)), steps); });
}

}  // namespace addin
