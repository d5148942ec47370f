// The dictionary window's lookup procedures: the lookup of the current word with its lemma,
// category and translation lists, and the sentence tab's walk, on the window's own controls.
#include <optional>
#include <string>

#include "addin/core/languages.h"
#include "addin/core/module_state.h"
#include "addin/core/sense_selection.h"
#include "addin/popup/lookup_road.h"
#include "addin/windows/dictionary_window.h"
#include "addin/windows/interface_texts.h"
#include "addin/windows/sentence_walk.h"
#include "addin/windows/translation_lines.h"
#include "addin/windows/window_lookup.h"
#include "addin/windows/window_senses.h"
#include "addin/windows/window_state.h"
#include "platform/errors/traps.h"
#include "platform/msgbox/message_box.h"
#include "platform/scripting/dictionary.h"

namespace addin {

// The lemma category map of the window's last lookup.
platform::Dictionary LemaKategoriak;

namespace {

using platform::RuntimeError;
using platform::Text;

// The box shown for each lemma while the dictionary index is not loaded.
constexpr std::u16string_view kNotLoadedText = u"Ez dago Trobisk ZA/NO Hiztegia kargatua!";
constexpr std::u16string_view kNotLoadedCaption = u"Trobisk";

// For example, count_caption(3) gives "(3)". std::to_string yields ASCII digits only, so copying
// them char by char into Text is enough.
Text count_caption(size_t count) {
  const std::string digits = std::to_string(count);
  return u"(" + Text(digits.begin(), digits.end()) + u")";
}

// The class is the WindowLookup that the shell calls, and privately also the SentenceWindow that
// its own walk_ calls back into. walk_ is built with *this.
class DictionaryWindowLookup : public WindowLookup, private SentenceWindow {
 public:
  // window_ is declared before walk_, so it is already bound when walk_ is constructed with this
  // object.
  explicit DictionaryWindowLookup(frmInformazioGehiago& window) : window_(window), walk_(*this) {}

  void connect_events() override;
  void HitzaBilatu() override;
  // The walk works on the global WordAplikazioa, not on an application held by the window.
  void EsaldiaKargatu() override { walk_.EsaldiaKargatu(WordAplikazioa); }
  void NabarmentzeaKendu() override { walk_.NabarmentzeaKendu(); }
  void OrdainaTesturaEraman() override;

 private:
  // --- SentenceWindow ---
  std::shared_ptr<platform::word::Range>& hitza() override { return window_.hitza; }
  // These return references, so the walk reads and writes the window's own fields directly.
  std::shared_ptr<platform::word::Range>& Esaldia() override { return window_.Esaldia; }
  Text& HitzarenTestua() override { return window_.HitzarenTestua; }
  void set_sentence_text(const Text& text) override {
    window_.rtxtHitzaEtaIngurunea->SetText(text);
  }
  void format_span(int32_t start, int32_t length, bool highlighted) override;
  void replace_span(int32_t start, int32_t length, const Text& text) override;
  void EmaitzakGarbitu() override { window_.EmaitzakGarbitu(); }
  void KontsultaGarbitu() override { window_.KontsultaGarbitu(); }
  void disable_put_into_text() override { window_.cmdTesturaEraman->SetEnabled(false); }
  void focus_close_button() override { window_.cmdAdos->SetFocus(); }
  void handle_error(const RuntimeError& error) override { window_.handle_error(error); }

  void show_direction_pictures();
  void KategoriakBete(const Text& lemma);
  void OrdainakErakutsi(const Text& lemma, const Text& category);

  // Click and Change both refill the categories from the lemma box's text, so choosing a lemma and
  // typing one act alike.
  void cmbLema_Click() { KategoriakBete(window_.cmbLema->Text()); }
  void cmbLema_Change() { KategoriakBete(window_.cmbLema->Text()); }
  void cmbKategoria_Click();
  void cmbKategoria_Change() {
    OrdainakErakutsi(window_.cmbLema->Text(), window_.cmbKategoria->Text());
  }

  // Returns `handler` run under the window's error policy, so no error of a handler reaches
  // whatever raised the event.
  std::function<void()> guarded(std::function<void()> handler);

  // The window must outlive this object, as make_window_lookup requires.
  frmInformazioGehiago& window_;
  SentenceWalk walk_;
  // One road serves the analysis, the lemma categories and the sense collection of each lookup.
  CoreLookupRoad road_;
  // Sense texts of the last lookup by category label, "|", decoded lemma.
  platform::Dictionary KategoriaLemaAdierak;
};

// The handler is moved into the returned closure. Errors go to this class's handle_error, which
// passes them on to the window.
std::function<void()> DictionaryWindowLookup::guarded(std::function<void()> handler) {
  return [this, handler = std::move(handler)] {
    platform::run_with_error_policy(handler,
                                    [this](const RuntimeError& error) { handle_error(error); });
  };
}

void DictionaryWindowLookup::connect_events() {
  window_.cmbLema->on_click = guarded([this] { cmbLema_Click(); });
  window_.cmbLema->on_change = guarded([this] { cmbLema_Change(); });
  window_.cmbKategoria->on_click = guarded([this] { cmbKategoria_Click(); });
  window_.cmbKategoria->on_change = guarded([this] { cmbKategoria_Change(); });
  // The move buttons and the sentence box call walk_ without the guarded wrapper.
  window_.cmdHurrengoHitzera->on_click = [this] { walk_.HurrengoHitzaHautatu(); };
  window_.cmdAurrekoHitzera->on_click = [this] { walk_.AurrekoHitzaHautatu(); };
  window_.cmdHurrengoEsaldira->on_click = [this] { walk_.HurrengoEsaldiaHautatu(); };
  window_.cmdAurrekoEsaldira->on_click = [this] { walk_.AurrekoEsaldiaHautatu(); };
  window_.rtxtHitzaEtaIngurunea->on_dbl_click = [this] { walk_.rtxtHitzaEtaIngurunea_DblClick(); };
  window_.rtxtHitzaEtaIngurunea->on_sel_change = [this] {
    const auto& box = *window_.rtxtHitzaEtaIngurunea;
    // The box's selection start and length are read when the event fires and passed on as numbers.
    walk_.rtxtHitzaEtaIngurunea_SelChange(box.SelStart(), box.SelLength());
  };
}

// --- The sentence box ---

void DictionaryWindowLookup::format_span(int32_t start, int32_t length, bool highlighted) {
  // The span is selected, then given colour and bold. The selection is then collapsed to 0,0, so
  // no span is left selected in the box.
  auto& box = *window_.rtxtHitzaEtaIngurunea;
  box.SetSelStart(start);
  box.SetSelLength(length);
  box.SetSelColor(highlighted ? kHighlightColor : kPlainColor);
  box.SetSelBold(highlighted);
  box.SetSelStart(0);
  box.SetSelLength(0);
}

void DictionaryWindowLookup::replace_span(int32_t start, int32_t length, const Text& text) {
  auto& box = *window_.rtxtHitzaEtaIngurunea;
  box.SetSelStart(start);
  box.SetSelLength(length);
  box.SetSelText(text);
  box.SetSelStart(start);
  // The text is reselected by its own length, because it may differ from the span it replaced. For
  // example, start 4 and length 5 with "z " reselect 4..6.
  box.SetSelLength(static_cast<int32_t>(text.size()));
  box.SetSelColor(kPlainColor);
  box.SetSelBold(false);
  box.SetSelStart(0);
  box.SetSelLength(0);
}

// --- The lookup ---

void DictionaryWindowLookup::show_direction_pictures() {
  // Any language that is not Basque gets the Spanish-to-Basque pictures. HitzaBilatu calls this
  // only after it has ruled out languages that are neither.
  const bool basque = EuskaraDa(UnekoHizkuntza);
  const InterfaceTexts& texts = interface_texts(InterfazekoHizkuntza);
  window_.imgNorantzaEsaldia->SetPicture(
      window_.picture(basque ? texts.basque_spanish_picture : texts.spanish_basque_picture));
  window_.imgMarra1->SetPicture(window_.picture(basque ? u"marraberdea1" : u"marrafucsia1"));
  window_.imgMarra2->SetPicture(window_.picture(basque ? u"marraberdea2" : u"marrafucsia2"));
  window_.imgNorantzaEsaldia->SetVisible(true);
  window_.imgMarra1->SetVisible(true);
  window_.imgMarra2->SetVisible(true);
}

void DictionaryWindowLookup::HitzaBilatu() {
  // The lists, count captions and sense map are cleared first, so a refused language or an empty
  // result leaves nothing from the last lookup.
  window_.cmbLema->Clear();
  window_.cmbKategoria->Clear();
  window_.lblLemaKop->SetCaption(Text());
  window_.lblKategoriaKop->SetCaption(Text());
  KategoriaLemaAdierak = platform::Dictionary();
  // A language that is neither Basque nor Spanish returns before show_direction_pictures, so the
  // pictures are not set by this lookup.
  if (!EuskaraDa(UnekoHizkuntza) && !GaztelaniaDa(UnekoHizkuntza)) {
    window_.EzDaHizkuntzaEgokia();
    return;
  }
  const Text analyses = road_.analysis_list(window_.HitzarenTestua);
  show_direction_pictures();
  window_.cmbLema->SetEnabled(true);
  // LemaKategoriak is the namespace-level global, and each lookup overwrites it.
  LemaKategoriak = road_.lemma_categories(analyses);

  // The callback runs once for each lemma while the dictionary index is not loaded. Each run shows
  // a box and the not-found line.
  WindowSenses senses = collect_window_senses(road_, LemaKategoriak, [this] {
    platform::show_message_box({.text = Text(kNotLoadedText),
                                .caption = Text(kNotLoadedCaption),
                                .icon = platform::MessageBoxIcon::kExclamation});
    window_.EzDuItzulpenaAurkitu();
  });
  KategoriaLemaAdierak = std::move(senses.KategoriaLemaAdierak);
  for (const Text& lemma : senses.lemmas) window_.cmbLema->AddItem(lemma);
  // With no lemmas the lemma count caption stays empty, as it was cleared above.
  if (senses.lemmas.empty()) {
    window_.EzDuItzulpenaAurkitu();
    return;
  }
  window_.lblLemaKop->SetCaption(count_caption(senses.lemmas.size()));
  window_.cmbLema->SetListIndex(0);  // cmbLema_Click fills the categories and translations
}

void DictionaryWindowLookup::KategoriakBete(const Text& lemma) {
  // An empty lemma text returns at once and leaves the category list as it was.
  if (lemma.empty()) return;
  auto& categories = *window_.cmbKategoria;
  categories.Clear();
  for (const Text& label : stored_categories(KategoriaLemaAdierak, lemma)) {
    categories.AddItem(label);
  }
  window_.lblKategoriaKop->SetCaption(count_caption(categories.ListCount()));
  if (categories.ListCount() > 0) {
    categories.SetListIndex(0);  // cmbKategoria_Click renders it
  } else {
    // With no category, the translations are rendered under the empty category. The box is
    // disabled only afterwards, because OrdainakErakutsi enables it.
    cmbKategoria_Change();
    categories.SetEnabled(false);
  }
}

void DictionaryWindowLookup::cmbKategoria_Click() {
  OrdainakErakutsi(window_.cmbLema->Text(), window_.cmbKategoria->Text());
  // Only a click, not a typed change, also updates the category's explanation.
  window_.KategoriarenArgibideaEzarri(*window_.cmbKategoria);
}

void DictionaryWindowLookup::OrdainakErakutsi(const Text& lemma, const Text& category) {
  auto& list = *window_.lsbOrdainak;
  list.Clear();
  if (lemma.empty()) {
    // An empty lemma clears the lemma count and shows the not-found line in place of translations.
    window_.lblLemaKop->SetCaption(Text());
    window_.EzDuItzulpenaAurkitu();
    return;
  }
  window_.cmbLema->SetEnabled(true);
  window_.cmbKategoria->SetEnabled(true);
  list.SetEnabled(true);
  // For example, category "iz." and lemma "etxe" give the key "iz.|etxe". An empty category is
  // read as kWindowLabelReading.empty_label.
  const Text key =
      (category.empty() ? Text(kWindowLabelReading.empty_label) : category) + u"|" + lemma;
  // width carries the running result of ordainen_kutxaren_tamaina_aldatu. Each call gets the last
  // width and returns the new one. Separator lines are added to the list but not measured.
  int32_t width = 0;
  for (const TranslationLine& line : translation_lines(KategoriaLemaAdierak.Item(key))) {
    list.AddItem(line.text);
    if (!line.separator) {
      width = window_.ordainen_kutxaren_tamaina_aldatu(width, line.text + Text(kMeasuredLineTail));
    }
  }
}

// --- Putting a translation into the text ---

void DictionaryWindowLookup::OrdainaTesturaEraman() {
  const auto& list = *window_.lsbOrdainak;
  std::optional<Text> chosen;
  // ListIndex is -1 when no line is chosen, and then the walk gets nullopt. The second argument
  // says whether the sentence tab is the current tab.
  if (list.ListIndex() >= 0) chosen = list.List(list.ListIndex());
  walk_.OrdainaTesturaEraman(chosen, window_.karpetak->Tab() == kSentenceTab);
}

}  // namespace

std::unique_ptr<WindowLookup> make_window_lookup(frmInformazioGehiago& window) {
  return std::make_unique<DictionaryWindowLookup>(window);
}

}  // namespace addin
