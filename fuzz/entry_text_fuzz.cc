// Fuzz target of an entry text from the reading of its markup to what the two displays show of
// it: the senses and their fields, the sense selection for a lemma's labels as the popup and
// as the dictionary window read sense labels, the popup's build (its lemma submenus and their
// field buttons) and the window's translation lines. A lemma without labels gets no sense; the
// popup has one submenu for each distinct label of the senses that apply, the no-translation
// button in those whose senses are all empty, or the one no-translation button of the popup;
// every translation line shows something.
//
// Input layout: the lemma's labels joined by "#" up to the first line feed; the rest is the
// entry text. Both are Windows-1252.
#include <cstdint>
#include <memory>
#include <set>

#include "addin/core/entry_markup.h"
#include "addin/core/module_state.h"
#include "addin/core/sense_selection.h"
#include "addin/popup/lookup_popup.h"
#include "addin/popup/lookup_road.h"
#include "addin/popup/popup_build.h"
#include "addin/popup/popup_controls.h"
#include "addin/windows/translation_lines.h"
#include "addin/windows/window_senses.h"
#include "fuzz/support/check.h"
#include "fuzz/support/input_bytes.h"
#include "platform/commandbars/command_bars.h"
#include "platform/errors/runtime_error.h"
#include "platform/word/application.h"
#include "platform/word/document.h"

namespace {

constexpr std::u16string_view kLemma = u"lema";

// One lemma with the input's labels and entry text.
class OneEntryRoad : public addin::LookupRoad {
 public:
  OneEntryRoad(platform::Text labels, platform::Text entry_text)
      : labels_(std::move(labels)), entry_text_(std::move(entry_text)) {}

  bool dictionary_loaded() override { return true; }
  platform::Text analysis_list(const platform::Text&) override {
    return u"IZE/" + platform::Text(kLemma);
  }
  platform::Dictionary lemma_categories(const platform::Text&) override {
    platform::Dictionary map;
    map.Add(platform::Text(kLemma), labels_);
    return map;
  }
  platform::Text entry_text(const platform::Text&) override { return entry_text_; }

 private:
  platform::Text labels_;
  platform::Text entry_text_;
};

void read_markup(const platform::Text& entry_text) {
  for (const addin::Sense& sense : addin::read_senses(entry_text)) {
    addin::read_sense_fields(sense.text);
    platform::Text label = sense.label;
    addin::EuskalkiMarkakZuzendu(label);
  }
  for (platform::Text& text : addin::split_sense_texts(entry_text)) addin::EtiketakKendu(text);
}

void build_popup(OneEntryRoad& road, const std::vector<addin::Sense>& applying) {
  static const std::shared_ptr<platform::word::Application> word = [] {
    auto application = platform::word::Application::Create();
    application->Documents()->Add(u"hitza", 1069);
    return application;
  }();
  static const std::shared_ptr<platform::commandbars::CommandBarPopup> target =
      word->CommandBars()
          ->Add(u"fuzz")
          ->Controls()
          ->Add(platform::commandbars::kControlPopup, true)
          ->AsPopup();
  word->Selection()->SetRange(0, 0);
  addin::PopupBuild(*word, road, *target).run();

  std::set<platform::Text> labels;
  for (const addin::Sense& sense : applying) labels.insert(sense.label);
  const auto controls = target->Controls()->Enumerate();
  if (applying.empty()) {
    fuzzing::require(controls.size() == 1 && controls[0]->AsPopup() == nullptr &&
                         controls[0]->Caption() == addin::kNoTranslationCaption,
                     "no sense applies, yet the popup shows more than its no-translation button");
    return;
  }
  fuzzing::require(controls.size() == labels.size(), "not one submenu a sense label");
  for (const auto& control : controls) {
    const auto submenu = control->AsPopup();
    fuzzing::require(submenu != nullptr, "a button beside the submenus");
    if (addin::KontsultaAdierak.Item(submenu->Tag()).empty()) {
      const auto buttons = submenu->Controls()->Enumerate();
      fuzzing::require(buttons.size() == 1 && buttons[0]->Caption() == addin::kNoTranslationCaption,
                       "a submenu of empty senses without its no-translation button");
    }
  }
}

void render_window(OneEntryRoad& road, const platform::Text& labels) {
  platform::Dictionary lemma_categories;
  lemma_categories.Add(platform::Text(kLemma), labels);
  const addin::WindowSenses senses = addin::collect_window_senses(road, lemma_categories, [] {});
  for (const platform::Text& stored : senses.KategoriaLemaAdierak.Items()) {
    for (const addin::TranslationLine& line : addin::translation_lines(stored)) {
      fuzzing::require(!line.text.empty(), "an empty translation line");
    }
  }
  for (const platform::Text& lemma : senses.lemmas) {
    addin::stored_categories(senses.KategoriaLemaAdierak, lemma);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::InputBytes input(data, size);
  const platform::Text labels = platform::from_ansi(input.piece_until('\n'));
  const platform::Text entry_text = platform::from_ansi(input.rest());
  read_markup(entry_text);

  const std::vector<addin::Sense> popup_senses =
      addin::applying_senses(entry_text, labels, addin::kPopupLabelReading);
  const std::vector<addin::Sense> window_senses =
      addin::applying_senses(entry_text, labels, addin::kWindowLabelReading);
  fuzzing::require(!labels.empty() || (popup_senses.empty() && window_senses.empty()),
                   "a sense applies to a lemma without labels");

  OneEntryRoad road(labels, entry_text);
  build_popup(road, popup_senses);
  render_window(road, labels);
  return 0;
}
