// The lookup popup's entry points and build. The build has two phases: until the first
// candidate's analyses are in, a failure ends it with the popup-level no-translation button;
// from then on each failing step is passed over.
#include "addin/popup/lookup_popup.h"

#include <vector>

#include "addin/popup/build_steps.h"
#include "addin/popup/candidate_words.h"
#include "platform/word/document.h"
#include "addin/core/entry_markup.h"
#include "addin/popup/field_buttons.h"
#include "addin/core/languages.h"
#include "platform/msgbox/message_box.h"
#include "addin/core/module_state.h"
#include "addin/core/notation.h"
#include "addin/popup/popup_controls.h"
#include "addin/core/sense_selection.h"
#include "platform/errors/traps.h"

namespace addin {

using platform::Text;
using platform::commandbars::CommandBarControl;
using platform::commandbars::CommandBarPopup;

platform::Dictionary KontsultaAdierak;

const std::u16string_view kNotAvailableMessage =
    u"Bertsio honetarako 'Kontsulta ZA/NO' funtzioa ez dago erabilgarri. Kontsultak egin ahal "
    u"izateko, 'Informazio gehiago' ataleko kontsulta-sistema erabil dezakezu.\r\r"
    u"La función 'Kontsulta ZA/NO' no está disponible para esta versión. Si desea realizar "
    u"alguna consulta, puede hacerla en el apartado 'Informazio gehiago'";

namespace {

constexpr std::u16string_view kVersionWithEmailLookup = u"10.0";
constexpr std::u16string_view kSenseSeparator = u"<A>";

// The caption of a lemma submenu: the decoded lemma and the sense label in parentheses, or the
// decoded lemma and one space for an empty label.
Text submenu_caption(const Text& lemma, const Text& label) {
  if (label.empty()) return Deskodetu(lemma) + u" ";
  return Deskodetu(lemma) + u" (" + label + u")";
}

std::shared_ptr<CommandBarPopup> give_focus(const std::shared_ptr<CommandBarPopup>& target,
                                            BuildSteps& steps) {
  steps.run([&] { target->SetFocus(); });
  return target;
}

// Adds to `target` the lemma submenus of one candidate's lemma category map, entering each new
// tag in KontsultaAdierak and appending the texts of its senses. Returns whether a sense of
// any lemma applied.
bool add_lemma_submenus(CommandBarPopup& target, const platform::Dictionary& lemma_categories,
                        LookupRoad& road, BuildSteps& steps) {
  bool applied = false;
  bool first_of_candidate = true;
  for (const Text& lemma : lemma_categories.Keys()) {
    const Text lemma_labels = lemma_categories.Item(lemma);
    Text entry_text;
    steps.run([&] { entry_text = road.entry_text(lemma); });
    for (const Sense& sense : applying_senses(entry_text, lemma_labels, kPopupLabelReading)) {
      applied = true;
      const Text tag = sense.label + u"/" + lemma;
      std::shared_ptr<CommandBarControl> submenu;
      steps.run([&] { submenu = target.CommandBar()->FindControl(tag); });
      if (submenu == nullptr) {
        add_control(target,
                    {.type = platform::commandbars::kControlPopup,
                     .caption = submenu_caption(lemma, sense.label),
                     .begin_group = first_of_candidate,
                     .tag = tag},
                    steps);
        first_of_candidate = false;
        steps.run([&] { KontsultaAdierak.Add(tag, Text()); });
      }
      const Text texts = KontsultaAdierak.Item(tag);
      KontsultaAdierak.SetItem(
          tag, texts.empty() ? sense.text : texts + Text(kSenseSeparator) + sense.text);
    }
  }
  return applied;
}

// Fills every submenu of `target` that holds no controls yet from its texts in
// KontsultaAdierak: the field buttons of each sense, or the no-translation button.
void fill_submenus(CommandBarPopup& target, BuildSteps& steps) {
  std::vector<std::shared_ptr<CommandBarControl>> controls;
  steps.run([&] { controls = target.Controls()->Enumerate(); });
  for (const auto& control : controls) {
    const auto submenu = control->AsPopup();
    if (submenu == nullptr) continue;
    int32_t count = -1;
    steps.run([&] { count = submenu->Controls()->Count(); });
    if (count != 0) continue;
    Text tag;
    steps.run([&] { tag = submenu->Tag(); });
    const Text texts = KontsultaAdierak.Item(tag);
    if (texts.empty()) {
      add_control(*submenu,
                  {.caption = Text(kNoTranslationCaption), .face_id = kNoTranslationFaceId}, steps);
      continue;
    }
    for (const Text& sense_text : split_sense_texts(texts)) {
      add_field_buttons(*submenu, sense_text, steps);
    }
  }
}

}  // namespace

void LookupPopup::Kontsulta_Eguneratu_ZUZU() { refresh(ProduktuIzenburua); }

void LookupPopup::Menuko_Kontsulta_Eguneratu_ZUZU() { refresh(kMenuBarName); }

void LookupPopup::refresh(std::u16string_view bar_name) {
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
  std::shared_ptr<CommandBarPopup> target;
  try {
    word_.SetCustomizationContext(word_.ActiveDocument());
    target = find_target_popup(word_, bar_name);
    return build(target);
  } catch (const platform::RuntimeError&) {
    if (target == nullptr) throw;
    BuildSteps first_phase;
    add_control(*target, no_translation_button(), first_phase);
    return nullptr;
  }
}

// Only the steps before pass_failures_over() may throw: the caller takes a throw for a failure
// of the first phase.
std::shared_ptr<CommandBarPopup> LookupPopup::build(std::shared_ptr<CommandBarPopup>& target) {
  BuildSteps steps;
  empty_popup(*target, steps);
  if (!road_.dictionary_loaded()) {
    add_control(*target, {.caption = Text(kNotLoadedCaption), .face_id = kNotLoadedFaceId}, steps);
    return give_focus(target, steps);
  }
  KontsultaAdierak = platform::Dictionary();
  const std::vector<Text> candidates = candidate_words(word_);
  UnekoHizkuntza = word_.Selection()->LanguageID();
  if (!EuskaraDa(UnekoHizkuntza) && !GaztelaniaDa(UnekoHizkuntza)) {
    const Text language = word_.Languages()->Item(UnekoHizkuntza)->Name();
    add_control(*target,
                {.caption = language + Text(kCurrentLanguageSuffix),
                 .face_id = kNoTranslationFaceId,
                 .begin_group = true},
                steps);
    return give_focus(target, steps);
  }
  platform::Dictionary lemma_categories =
      road_.lemma_categories(road_.analysis_list(candidates.front()));
  steps.pass_failures_over();

  bool applied = add_lemma_submenus(*target, lemma_categories, road_, steps);
  for (size_t i = 1; i < candidates.size(); ++i) {
    lemma_categories = platform::Dictionary();
    steps.run(
        [&] { lemma_categories = road_.lemma_categories(road_.analysis_list(candidates[i])); });
    applied = add_lemma_submenus(*target, lemma_categories, road_, steps) || applied;
  }
  fill_submenus(*target, steps);
  if (!applied) add_control(*target, no_translation_button(), steps);
  return give_focus(target, steps);
}

void RemoveAddInCommandBarButtonPopup(platform::word::Application& word) {
  BuildSteps steps;
  steps.pass_failures_over();
  steps.run([&] { word.SetCustomizationContext(word.ActiveDocument()); });
  steps.run([&] { empty_popup(*find_target_popup(word, Text(ProduktuIzenburua)), steps); });
}

}  // namespace addin
