// The lookup popup's build, phase by phase.
#include "addin/popup/popup_build.h"

#include "addin/core/entry_markup.h"
#include "addin/core/languages.h"
#include "addin/core/module_state.h"
#include "addin/core/notation.h"
#include "addin/core/sense_selection.h"
#include "addin/popup/candidate_words.h"
#include "addin/popup/field_buttons.h"
#include "addin/popup/lookup_popup.h"
#include "addin/popup/popup_controls.h"

namespace addin {

using platform::Text;
using platform::commandbars::CommandBarControl;

namespace {

// Joins the texts of senses sharing one tag: "A" then "B" gives "A<A>B", which fill_submenus hands
// to split_sense_texts.
constexpr std::u16string_view kSenseSeparator = u"<A>";

// The caption of a lemma submenu: the decoded lemma and the sense label in parentheses, or the
// decoded lemma and one space for an empty label.
Text submenu_caption(const Text& lemma, const Text& label) {
  // For a decoded lemma D and label L the caption is "D (L)"; an empty label gives "D " instead.
  if (label.empty()) return Deskodetu(lemma) + u" ";
  return Deskodetu(lemma) + u" (" + label + u")";
}

}  // namespace

void PopupBuild::run() {
  // The catch publishes the sense map before rethrowing, so KontsultaAdierak is replaced on both
  // the throwing and the normal path, and only once.
  try {
    std::optional<FirstResults> results = first_phase();
    if (results) {
      second_phase(*results);
      give_focus(passing_over_);
    } else {
      give_focus(failing_);
    }
  } catch (...) {
    publish_sense_map();
    throw;
  }
  publish_sense_map();
}

std::optional<PopupBuild::FirstResults> PopupBuild::first_phase() {
  // Emptying runs in the failing phase, so a deletion error ends the build.
  empty_popup(target_, failing_);
  if (!road_.dictionary_loaded()) {
    add_control(target_, {.caption = Text(kNotLoadedCaption), .face_id = kNotLoadedFaceId},
                failing_);
    return std::nullopt;
  }
  // sense_map_made_ is set only past the dictionary check, so an unloaded dictionary leaves
  // KontsultaAdierak as it was.
  sense_map_made_ = true;
  FirstResults results;
  results.candidates = candidate_words(word_);
  // UnekoHizkuntza is module state read by the road's analysis and category lookups, so it must be
  // set before the lookup below.
  UnekoHizkuntza = word_.Selection()->LanguageID();
  if (!EuskaraDa(UnekoHizkuntza) && !GaztelaniaDa(UnekoHizkuntza)) {
    const Text language = word_.Languages()->Item(UnekoHizkuntza)->Name();
    add_control(target_,
                {.caption = language + Text(kCurrentLanguageSuffix),
                 .face_id = kNoTranslationFaceId,
                 .begin_group = true},
                failing_);
    return std::nullopt;
  }
  // Only the first candidate is looked up outside the error-ignoring runner, so its lemmatization
  // error propagates out of run.
  results.first_lemma_categories =
      road_.lemma_categories(road_.analysis_list(results.candidates.front()));
  return results;
}

void PopupBuild::second_phase(FirstResults& results) {
  bool applied = add_lemma_submenus(results.first_lemma_categories);
  // Candidate 0 was looked up in the first phase; a failed lookup for a later one leaves its map
  // empty and adds nothing.
  for (size_t i = 1; i < results.candidates.size(); ++i) {
    platform::Dictionary lemma_categories;
    passing_over_.run([&] {
      lemma_categories = road_.lemma_categories(road_.analysis_list(results.candidates[i]));
    });
    // The call comes first so it still runs once applied is true; short-circuiting would otherwise
    // skip later candidates.
    applied = add_lemma_submenus(lemma_categories) || applied;
  }
  fill_submenus();
  if (!applied) add_control(target_, no_translation_button(), passing_over_);
}

bool PopupBuild::add_lemma_submenus(const platform::Dictionary& lemma_categories) {
  bool applied = false;
  bool first_of_candidate = true;
  for (const Text& lemma : lemma_categories.Keys()) {
    const Text lemma_labels = lemma_categories.Item(lemma);
    Text entry_text;
    passing_over_.run([&] { entry_text = road_.entry_text(lemma); });
    for (const Sense& sense : applying_senses(entry_text, lemma_labels, kPopupLabelReading)) {
      applied = true;
      // With label "n" and lemma "etxe" the tag is "n/etxe"; a later candidate yielding the same
      // lemma and label finds that submenu and only appends its text.
      const Text tag = sense.label + u"/" + lemma;
      std::shared_ptr<CommandBarControl> submenu;
      passing_over_.run([&] { submenu = target_.CommandBar()->FindControl(tag); });
      if (submenu == nullptr) {
        add_control(target_,
                    {.type = platform::commandbars::kControlPopup,
                     .caption = submenu_caption(lemma, sense.label),
                     .begin_group = first_of_candidate,
                     .tag = tag},
                    passing_over_);
        // Only the first new submenu of each call begins a group, separating one candidate's
        // submenus from the previous ones.
        first_of_candidate = false;
        passing_over_.run([&] { sense_texts_.Add(tag, Text()); });
      }
      const Text texts = sense_texts_.Item(tag);
      sense_texts_.SetItem(tag,
                           texts.empty() ? sense.text : texts + Text(kSenseSeparator) + sense.text);
    }
  }
  return applied;
}

void PopupBuild::fill_submenus() {
  std::vector<std::shared_ptr<CommandBarControl>> controls;
  passing_over_.run([&] { controls = target_.Controls()->Enumerate(); });
  for (const auto& control : controls) {
    const auto submenu = control->AsPopup();
    if (submenu == nullptr) continue;
    // Starts at -1 so that a failed count read skips the submenu instead of filling it.
    int32_t count = -1;
    passing_over_.run([&] { count = submenu->Controls()->Count(); });
    if (count != 0) continue;
    Text tag;
    passing_over_.run([&] { tag = submenu->Tag(); });
    const Text texts = sense_texts_.Item(tag);
    if (texts.empty()) {
      add_control(*submenu,
                  {.caption = Text(kNoTranslationCaption), .face_id = kNoTranslationFaceId},
                  passing_over_);
      continue;
    }
    for (const Text& sense_text : split_sense_texts(texts)) {
      add_field_buttons(*submenu, sense_text, passing_over_);
    }
  }
}

void PopupBuild::give_focus(BuildSteps& steps) {
  steps.run([&] { target_.SetFocus(); });
}

void PopupBuild::publish_sense_map() {
  if (sense_map_made_) KontsultaAdierak = std::move(sense_texts_);
}

}  // namespace addin
