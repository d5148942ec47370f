// The dictionary window: design-time state, tabs, consult tab, results, list rules and errors.
#include "addin/windows/dictionary_window.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "addin/core/languages.h"
#include "addin/core/module_state.h"
#include "addin/core/settings.h"
#include "addin/windows/category_tooltip.h"
#include "addin/windows/help_viewer.h"
#include "addin/windows/interface_texts.h"
#include "addin/windows/pictures.h"
#include "addin/windows/window_state.h"
#include "platform/commandbars/host_errors.h"
#include "platform/errors/traps.h"
#include "platform/forms/user32.h"
#include "platform/msgbox/message_box.h"
#include "platform/path/native_path.h"

namespace addin {
namespace {

using platform::RuntimeError;
using platform::Text;
using namespace platform::forms;

constexpr int32_t kSpanishLanguageId = 1034;

const Font kWindowFont = {.name = u"MS Sans Serif", .size = 8.25, .bold = false};
const Font kBoldFont = {.name = u"MS Sans Serif", .size = 8.25, .bold = true};
const Font kMoveButtonFont = {.name = u"MS Sans Serif", .size = 9.75, .bold = true};
const Font kListFont = {.name = u"Tahoma", .size = 8.25, .bold = false};

void show_box(Text text) {
  platform::show_message_box({.text = std::move(text), .caption = Text(ProduktuIzenburua)});
}

// Whether a translation line is a separator line: five dashes after its leading spaces.
bool is_separator_line(const Text& line) {
  const size_t first = line.find_first_not_of(u' ');
  return first != Text::npos && line.compare(first, 5, u"-----") == 0;
}

// Rounds to the nearest whole number, halves to the even one, as the platform stores a number
// in a whole-number variable.
int32_t round_half_even(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Counts the message boxes shown while it is current, passing each on to the sink before it.
class CountedMessageBoxes : public platform::MessageBoxSink {
 public:
  CountedMessageBoxes() : previous_(platform::set_message_box_sink(this)) {}
  ~CountedMessageBoxes() override { platform::set_message_box_sink(previous_); }
  CountedMessageBoxes(const CountedMessageBoxes&) = delete;
  CountedMessageBoxes& operator=(const CountedMessageBoxes&) = delete;

  void show(const platform::MessageBox& box) override {
    ++count_;
    previous_->show(box);
  }
  int count() const { return count_; }

 private:
  platform::MessageBoxSink* previous_;
  int count_ = 0;
};

}  // namespace

frmInformazioGehiago::frmInformazioGehiago(
    std::function<std::unique_ptr<WindowLookup>(frmInformazioGehiago&)> make_lookup)
    : Form(u"frmInformazioGehiago"), lookup_(make_lookup(*this)), start_program_(start_program) {}

// --- Design-time state ---

void frmInformazioGehiago::design() {
  const InterfaceTexts& texts = interface_texts(kBasqueInterface);
  SetCaption(Text(ProduktuIzenburua));
  SetClientSize(7395, 6300);
  SetIcon(window_icon());
  SetStartCentred(true);
  SetFont(kWindowFont);
  on_paint = guarded(&frmInformazioGehiago::Form_Paint);
  on_resize = guarded(&frmInformazioGehiago::Form_Resize);

  auto& tabs = add(karpetak, {120, 240, 7095, 2460});
  tabs.SetTabs({Text(texts.sentence_tab), Text(texts.consult_tab)});
  tabs.SetFont(kBoldFont);
  tabs.SetTabIndex(0);
  tabs.on_click = [this](int32_t) { karpetak_Click(); };
  tabs.on_got_focus = guarded(&frmInformazioGehiago::karpetak_GotFocus);

  auto& images = add(imglstIrudiak, {0, 0, 0, 0});
  images.SetVisible(false);
  for (auto& [key, picture] : dictionary_pictures()) images.Add(key, picture);

  design_sentence_tab();
  design_consult_tab();
  design_results();
  lookup_->connect_events();
}

void frmInformazioGehiago::design_sentence_tab() {
  const InterfaceTexts& texts = interface_texts(kBasqueInterface);
  const Container tab = on_tab(*karpetak, kSentenceTab);
  auto& sentence = add(rtxtHitzaEtaIngurunea, {2040, 600, 4695, 1455}, tab);
  sentence.SetTabIndex(23);

  const auto move_button = [&](Ref<CommandButton>& ref, const Place& place, int32_t order,
                               StdPicture picture, std::u16string_view tip) {
    auto& button = add(ref, place, tab);
    button.SetStyle(ButtonStyle::kGraphical);
    button.SetPicture(std::move(picture));
    button.SetFont(kMoveButtonFont);
    button.SetToolTipText(Text(tip));
    button.SetTabIndex(order);
  };
  move_button(cmdAurrekoEsaldira, {120, 1080, 495, 320}, 8, previous_sentence_arrow(),
              texts.cmdAurrekoEsaldira_tip);
  move_button(cmdAurrekoHitzera, {600, 960, 375, 495}, 9, previous_word_arrow(),
              texts.cmdAurrekoHitzera_tip);
  move_button(cmdHurrengoHitzera, {960, 960, 375, 495}, 10, next_word_arrow(),
              texts.cmdHurrengoHitzera_tip);
  move_button(cmdHurrengoEsaldira, {1320, 1080, 495, 320}, 11, next_sentence_arrow(),
              texts.cmdHurrengoEsaldira_tip);

  add(imgNorantzaEsaldia, {120, 2040, 1815, 225}, tab);
  add(imgMarra1, {120, 2280, 6765, 15}, tab);
}

void frmInformazioGehiago::design_consult_tab() {
  const InterfaceTexts& texts = interface_texts(kBasqueInterface);
  const Container tab = on_tab(*karpetak, kConsultTab);
  auto& word_label = add(lblHitza, {240, 960, 1095, 255}, tab);
  word_label.SetCaption(Text(texts.lblHitza));
  word_label.SetFont(kBoldFont);
  word_label.SetTabIndex(1);
  auto& word = add(txtHitza, {240, 1200, 1695, 285}, tab);
  word.SetTabIndex(2);
  word.on_change = guarded(&frmInformazioGehiago::txtHitza_Change);

  auto& frame = add(frameNorantza, {2280, 720, 2655, 1335}, tab);
  frame.SetFont(kBoldFont);
  frame.SetTabIndex(3);
  const Container in_frame_ = in_frame(frame);
  auto& basque_spanish = add(optEusGaz, {240, 360, 255, 255}, in_frame_);
  basque_spanish.SetFont(kBoldFont);
  basque_spanish.SetTabIndex(4);
  basque_spanish.SetValue(true);
  basque_spanish.on_click = guarded(&frmInformazioGehiago::optEusGaz_Click);
  add(imgeuskaragaztelaniaKontsulta, {600, 360, 1815, 225}, in_frame_);
  auto& spanish_basque = add(optGazEus, {240, 840, 255, 255}, in_frame_);
  spanish_basque.SetFont(kBoldFont);
  spanish_basque.SetTabIndex(5);
  spanish_basque.on_click = guarded(&frmInformazioGehiago::optGazEus_Click);
  add(imggaztelaniaeuskaraKontsulta, {600, 840, 1815, 225}, in_frame_);

  auto& translate = add(cmdItzuli, {5520, 1080, 1335, 375}, tab);
  translate.SetCaption(Text(texts.cmdItzuli));
  translate.SetTabIndex(6);
  translate.SetDefault(true);
  translate.on_click = guarded(&frmInformazioGehiago::cmdItzuli_Click);
  auto& clear = add(cmdGarbitu, {5520, 1560, 1335, 375}, tab);
  clear.SetCaption(Text(texts.cmdGarbitu));
  clear.SetTabIndex(7);
  clear.on_click = guarded(&frmInformazioGehiago::KontsultaGarbitu);
}

void frmInformazioGehiago::design_results() {
  const InterfaceTexts& texts = interface_texts(kBasqueInterface);
  const auto label = [&](Ref<Label>& ref, const Place& place, int32_t order,
                         std::u16string_view caption) {
    auto& made = add(ref, place);
    made.SetCaption(Text(caption));
    made.SetFont(kBoldFont);
    made.SetTabIndex(order);
  };
  const auto button = [&](Ref<CommandButton>& ref, const Place& place, int32_t order,
                          std::u16string_view caption) -> CommandButton& {
    auto& made = add(ref, place);
    made.SetCaption(Text(caption));
    made.SetTabIndex(order);
    return made;
  };

  label(lblLema, {240, 2880, 615, 255}, 12, u"&Lema:");
  label(lblLemaKop, {840, 2880, 375, 255}, 24, u"");
  add(cmbLema, {240, 3120, 1815, 315}).SetStyle(ComboStyle::kDropDownList);
  cmbLema->SetTabIndex(13);
  label(lblKategoria, {240, 3600, 1095, 255}, 14, texts.lblKategoria);
  label(lblKategoriaKop, {1200, 3600, 375, 255}, 22, u"");
  add(cmbKategoria, {240, 3840, 1815, 315}).SetStyle(ComboStyle::kDropDownList);
  cmbKategoria->SetTabIndex(15);
  label(lblOrdainak, {2280, 2880, 1335, 255}, 16, texts.lblOrdainak);

  auto& list = add(lsbOrdainak, {2280, 3120, 3240, 2595});
  list.SetFont(kListFont);
  list.SetTabIndex(17);
  list.on_click = guarded(&frmInformazioGehiago::lsbOrdainak_Click);
  list.on_dbl_click = guarded(&frmInformazioGehiago::lsbOrdainak_DblClick);
  list.on_got_focus = guarded(&frmInformazioGehiago::lsbOrdainak_GotFocus);

  button(cmdTesturaEraman, {5760, 3120, 1335, 375}, 18, texts.cmdTesturaEraman).on_click =
      guarded([this] { lookup_->OrdainaTesturaEraman(); });
  button(cmdWeb, {5760, 3600, 1335, 375}, 19, u"&Web...");
  auto& close = button(cmdAdos, {5760, 4320, 1335, 375}, 20, texts.cmdAdos);
  close.SetCancel(true);
  close.on_click = guarded([this] { Unload(); });
  button(cmdHizkuntzaAldatu, {5760, 5280, 1335, 375}, 21, texts.cmdHizkuntzaAldatu).on_click =
      guarded(&frmInformazioGehiago::cmdHizkuntzaAldatu_Click);
  button(cmdLaguntza, {5760, 4800, 1335, 375}, 25, texts.cmdLaguntza).on_click =
      guarded(&frmInformazioGehiago::cmdLaguntza_Click);

  add(imgTrobisk, {120, 5760, 1965, 345}).SetPicture(logo_picture());
  add(imgMarra2, {120, 6120, 6915, 15});
}

std::function<void()> frmInformazioGehiago::guarded(void (frmInformazioGehiago::*handler)()) {
  return guarded([this, handler] { (this->*handler)(); });
}

std::function<void()> frmInformazioGehiago::guarded(std::function<void()> handler) {
  return [this, handler = std::move(handler)] {
    platform::run_with_error_policy(handler,
                                    [this](const RuntimeError& error) { handle_error(error); });
  };
}

const StdPicture& frmInformazioGehiago::picture(std::u16string_view key) {
  return imglstIrudiak->ListImage(Text(key));
}

// --- Tabs and repaint ---

void frmInformazioGehiago::FormularioaErakutsi(int16_t& Aukera) {
  platform::run_with_error_policy(
      [&] {
        UnekoKarpeta = Aukera;
        karpetak->SetTab(Aukera);
        if (Aukera == kSentenceTab) lookup_->EsaldiaKargatu();
      },
      [this](const RuntimeError& error) { handle_error(error); });
}

std::optional<frmInformazioGehiago::SelectionPlace> frmInformazioGehiago::selection_place() {
  std::optional<SelectionPlace> place;
  platform::run_ending_silently([&] {
    auto& word = word_application();
    const auto selection = word.Selection();
    place = SelectionPlace{word.ActiveDocument().get(), selection->Start(), selection->End()};
  });
  return place;
}

void frmInformazioGehiago::reload(const std::function<void()>& load) {
  CountedMessageBoxes boxes;
  load();
  if (boxes.count() == 0) {
    failed_reload_.reset();
  } else {
    failed_reload_ = selection_place();
  }
}

void frmInformazioGehiago::Form_Paint() {
  if (UnekoKarpeta == kSentenceTab && failed_reload_ && *failed_reload_ == selection_place()) {
    return;
  }
  int16_t tab = UnekoKarpeta;
  reload([&] { FormularioaErakutsi(tab); });
}

void frmInformazioGehiago::Form_Resize() {
  if (window_state() != WindowState::kMinimized) return;
  // Restoring the window repaints it, which loads the sentence again.
  failed_reload_.reset();
  lookup_->NabarmentzeaKendu();
}

void frmInformazioGehiago::karpetak_Click() {
  // Each statement under the window's error policy, except that an error 91 goes on with the
  // next statement. Returns whether to go on.
  const auto statement = [this](const std::function<void()>& step) {
    try {
      step();
      return true;
    } catch (const RuntimeError& error) {
      if (error.number() == platform::host::kObjectMissing) return true;
      handle_error(error);
      return false;
    }
  };
  if (!statement([&] { UnekoKarpeta = static_cast<int16_t>(karpetak->Tab()); })) return;
  if (UnekoKarpeta != kConsultTab) {
    if (!statement([&] { cmdHurrengoHitzera->SetFocus(); })) return;
    reload([&] { statement([&] { lookup_->EsaldiaKargatu(); }); });
  } else {
    if (!statement([&] { lookup_->NabarmentzeaKendu(); })) return;
    statement([&] { KontsultaGarbitu(); });
  }
}

void frmInformazioGehiago::karpetak_GotFocus() {
  if (karpetak->Tab() == kConsultTab) {
    txtHitza->SetFocus();
  } else {
    cmdHurrengoHitzera->SetFocus();
  }
}

// --- Consult tab ---

void frmInformazioGehiago::txtHitza_Change() {
  if (txtHitza->Text().empty()) return;
  cmdItzuli->SetEnabled(true);
  cmdWeb->SetEnabled(false);
}

void frmInformazioGehiago::optEusGaz_Click() {
  cmdItzuli->SetEnabled(true);
  cmdWeb->SetEnabled(false);
  imgMarra2->SetPicture(picture(u"marraberdea2"));
}

void frmInformazioGehiago::optGazEus_Click() {
  cmdItzuli->SetEnabled(true);
  cmdWeb->SetEnabled(false);
  imgMarra2->SetPicture(picture(u"marrafucsia2"));
}

void frmInformazioGehiago::cmdItzuli_Click() {
  HitzarenTestua = platform::trim(txtHitza->Text());
  UnekoHizkuntza = optEusGaz->Value() ? kBasqueLanguageId : kSpanishLanguageId;
  lookup_->HitzaBilatu();
  cmdItzuli->SetEnabled(false);
  cmdWeb->SetEnabled(true);
  cmdGarbitu->SetFocus();
}

void frmInformazioGehiago::KontsultaGarbitu() {
  txtHitza->SetText(u"");
  txtHitza->SetFocus();
  cmdItzuli->SetEnabled(false);
  cmdWeb->SetEnabled(false);
  EmaitzakGarbitu();
}

// --- Results and message lines ---

void frmInformazioGehiago::EmaitzakGarbitu() {
  cmbLema->Clear();
  cmbLema->SetEnabled(false);
  lblLemaKop->SetCaption(u"");
  cmbKategoria->Clear();
  cmbKategoria->SetEnabled(false);
  lblKategoriaKop->SetCaption(u"");
  platform::user32::SendMessageA(lsbOrdainak->hWnd(), platform::user32::LB_SETHORIZONTALEXTENT, 0,
                                 0);
  lsbOrdainak->Clear();
  lsbOrdainak->SetEnabled(false);
  cmdTesturaEraman->SetEnabled(false);
}

void frmInformazioGehiago::EzDuItzulpenaAurkitu() {
  EmaitzakGarbitu();
  lsbOrdainak->AddItem(Text(interface_texts(InterfazekoHizkuntza).not_found_line));
}

void frmInformazioGehiago::EzDaHizkuntzaEgokia() {
  EmaitzakGarbitu();
  const Text name = word_application().Languages()->Item(UnekoHizkuntza)->Name();
  const InterfaceTexts& texts = interface_texts(InterfazekoHizkuntza);
  lsbOrdainak->AddItem(Text(texts.wrong_language_before) + name + Text(texts.wrong_language_after));
  imgNorantzaEsaldia->SetVisible(false);
  imgMarra1->SetVisible(false);
  imgMarra2->SetVisible(false);
}

int32_t frmInformazioGehiago::ordainen_kutxaren_tamaina_aldatu(int32_t& momentuko_X,
                                                               const Text& testua) {
  const double width = TextWidth(testua);
  if (momentuko_X < width) {
    momentuko_X = round_half_even(width);
    const int32_t pixels = round_half_even(static_cast<double>(momentuko_X) /
                                           desktop().TwipsPerPixelX());
    platform::user32::SendMessageA(lsbOrdainak->hWnd(), platform::user32::LB_SETHORIZONTALEXTENT,
                                   static_cast<uintptr_t>(pixels), 0);
  }
  return momentuko_X;
}

// --- Translation list ---

void frmInformazioGehiago::lsbOrdainak_Click() {
  cmdTesturaEraman->SetEnabled(!is_separator_line(lsbOrdainak->Text()));
}

void frmInformazioGehiago::lsbOrdainak_DblClick() {
  if (!is_separator_line(lsbOrdainak->Text())) lookup_->OrdainaTesturaEraman();
}

void frmInformazioGehiago::lsbOrdainak_GotFocus() {
  if (lsbOrdainak->ListCount() > 0 && lsbOrdainak->ListIndex() == -1) lsbOrdainak->SetListIndex(0);
}

void frmInformazioGehiago::KategoriarenArgibideaEzarri(ComboBox& control) {
  control.SetToolTipText(category_tooltip(control.Text(), EuskaraDa(UnekoHizkuntza)));
}

// --- Interface language ---

void frmInformazioGehiago::cmdHizkuntzaAldatu_Click() {
  int16_t language = InterfazekoHizkuntza != kBasqueInterface ? kBasqueInterface
                                                               : kSpanishInterface;
  InterfazekoHizkuntzaEzarri(language);
  InterfazekoHizkuntza = language;
}

void frmInformazioGehiago::InterfazekoHizkuntzaEzarri(int16_t& hizk) {
  const InterfaceTexts& texts = interface_texts(hizk);
  karpetak->SetTabCaption(kSentenceTab, Text(texts.sentence_tab));
  karpetak->SetTabCaption(kConsultTab, Text(texts.consult_tab));
  lblKategoria->SetCaption(Text(texts.lblKategoria));
  lblOrdainak->SetCaption(Text(texts.lblOrdainak));
  cmdTesturaEraman->SetCaption(Text(texts.cmdTesturaEraman));
  cmdAdos->SetCaption(Text(texts.cmdAdos));
  cmdLaguntza->SetCaption(Text(texts.cmdLaguntza));
  cmdHizkuntzaAldatu->SetCaption(Text(texts.cmdHizkuntzaAldatu));
  lblHitza->SetCaption(Text(texts.lblHitza));
  cmdItzuli->SetCaption(Text(texts.cmdItzuli));
  cmdGarbitu->SetCaption(Text(texts.cmdGarbitu));
  cmdAurrekoEsaldira->SetToolTipText(Text(texts.cmdAurrekoEsaldira_tip));
  cmdAurrekoHitzera->SetToolTipText(Text(texts.cmdAurrekoHitzera_tip));
  cmdHurrengoHitzera->SetToolTipText(Text(texts.cmdHurrengoHitzera_tip));
  cmdHurrengoEsaldira->SetToolTipText(Text(texts.cmdHurrengoEsaldira_tip));

  // The sentence picture stays Basque to Spanish only when it showed that direction in the
  // other language; anything else becomes Spanish to Basque.
  const InterfaceTexts& other = interface_texts(hizk == kSpanishInterface ? kBasqueInterface
                                                                          : kSpanishInterface);
  if (imgNorantzaEsaldia->Picture().Handle() == picture(other.basque_spanish_picture).Handle()) {
    imgNorantzaEsaldia->SetPicture(picture(texts.basque_spanish_picture));
    imgMarra1->SetPicture(picture(u"marraberdea1"));
    imgMarra2->SetPicture(picture(u"marraberdea2"));
  } else {
    imgNorantzaEsaldia->SetPicture(picture(texts.spanish_basque_picture));
    imgMarra1->SetPicture(picture(u"marrafucsia1"));
    imgMarra2->SetPicture(picture(u"marrafucsia2"));
  }

  imgeuskaragaztelaniaKontsulta->SetPicture(picture(texts.basque_spanish_picture));
  imggaztelaniaeuskaraKontsulta->SetPicture(picture(texts.spanish_basque_picture));

  if (!lsbOrdainak->Enabled() && lsbOrdainak->ListCount() > 0) {
    lsbOrdainak->Clear();
    lsbOrdainak->AddItem(Text(texts.not_found_line));
  }
  // The help file of the language is what the help button opens (cmdLaguntza_Click).
}

// --- Help ---

void frmInformazioGehiago::cmdLaguntza_Click() {
  const InterfaceTexts& texts = interface_texts(InterfazekoHizkuntza);
  const std::string help_file =
      platform::native_path(platform::to_utf8(AddInKarpeta + Text(texts.help_file)));
  std::error_code error;
  if (!std::filesystem::is_regular_file(help_file, error)) {
    show_box(Text(texts.help_file_missing) + u"\n" + platform::from_utf8(help_file));
    return;
  }
  const std::string viewer = help_viewer_path();
  if (start_program_({viewer, help_file}) != 0) {
    show_box(Text(texts.help_viewer_failed) + u"\n" + platform::from_utf8(viewer));
  }
}

// --- Errors ---

void frmInformazioGehiago::handle_error(const RuntimeError& error) {
  if (error.number() == platform::host::kCommandNotAvailable) {
    show_box(Text(kCloseFindDialogMessage));
  } else {
    Erakutsi_errore_mezua(error.number());
  }
}

void frmInformazioGehiago::Erakutsi_errore_mezua(int32_t number) {
  const std::string digits = std::to_string(number);
  show_box(u"Ustekabeko errorea gertatu da (" + Text(digits.begin(), digits.end()) +
           u" zenbakia).\nMesedez, jar zaitez harremanetan Durni enpresarekin\n(" +
           support_email_address() + u").");
}

}  // namespace addin
