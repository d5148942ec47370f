// The dictionary window's design-time state: its controls, places, fonts, texts, pictures and
// tab order, and the connection of its events to its handlers.
#include "addin/windows/dictionary_window.h"

#include "addin/core/module_state.h"
#include "addin/windows/help_viewer.h"
#include "addin/windows/interface_texts.h"
#include "addin/windows/pictures.h"
#include "addin/windows/window_state.h"
#include "platform/errors/traps.h"

namespace addin {
namespace {

using platform::RuntimeError;
using platform::Text;
using namespace platform::forms;

const Font kWindowFont = {.name = u"MS Sans Serif", .size = 8.25, .bold = false};
const Font kBoldFont = {.name = u"MS Sans Serif", .size = 8.25, .bold = true};
const Font kMoveButtonFont = {.name = u"MS Sans Serif", .size = 9.75, .bold = true};
const Font kListFont = {.name = u"Tahoma", .size = 8.25, .bold = false};

}  // namespace

// lookup_ is built from *this during construction. The control refs are declared before it, so
// they already exist, but design has not yet run, so their controls have not been added. The real
// program starter is the default; tests replace it.
frmInformazioGehiago::frmInformazioGehiago(
    std::function<std::unique_ptr<WindowLookup>(frmInformazioGehiago&)> make_lookup)
    : Form(u"frmInformazioGehiago"), lookup_(make_lookup(*this)), start_program_(start_program) {}

void frmInformazioGehiago::design() {
  // Every design-time text is Basque; InterfazekoHizkuntzaEzarri rewrites them for the other
  // interface language.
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
  // The click is not wrapped by guarded because karpetak_Click applies its own per-statement
  // policy, which lets error 91 continue.
  tabs.on_click = [this](int32_t) { karpetak_Click(); };
  tabs.on_got_focus = guarded(&frmInformazioGehiago::karpetak_GotFocus);

  // The image list has a zero-sized place and is hidden; it only holds the pictures that picture()
  // looks up by key.
  auto& images = add(imglstIrudiak, {0, 0, 0, 0});
  images.SetVisible(false);
  for (auto& [key, picture] : dictionary_pictures()) images.Add(key, picture);

  design_sentence_tab();
  design_consult_tab();
  design_results();
  // Event connection for the lookup comes last, after every control it reaches has been added.
  lookup_->connect_events();
}

void frmInformazioGehiago::design_sentence_tab() {
  const InterfaceTexts& texts = interface_texts(kBasqueInterface);
  // Controls added with this container sit on the sentence tab rather than directly on the form.
  const Container tab = on_tab(*karpetak, kSentenceTab);
  auto& sentence = add(rtxtHitzaEtaIngurunea, {2040, 600, 4695, 1455}, tab);
  sentence.SetTabIndex(23);

  const auto move_button = [&](Ref<CommandButton>& ref, const Place& place, int32_t order,
                               StdPicture picture, std::u16string_view tip) {
    auto& button = add(ref, place, tab);
    // The graphical style is what lets each move button show its arrow picture.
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
  // Places passed with this container are measured from the frame's corner, not the form's.
  const Container in_frame_ = in_frame(frame);
  auto& basque_spanish = add(optEusGaz, {240, 360, 255, 255}, in_frame_);
  basque_spanish.SetFont(kBoldFont);
  basque_spanish.SetTabIndex(4);
  // Basque–Spanish is the starting direction; cmdItzuli_Click reads this value to choose the
  // language.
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
  // As the default button, it is pressed by Enter while the word box has the focus.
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
  // SetStyle is called on the control returned by add; the tab index is then set through the ref.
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

  // The lookup's procedure is wrapped in a lambda so that it runs under the same error policy as
  // the member handlers.
  button(cmdTesturaEraman, {5760, 3120, 1335, 375}, 18, texts.cmdTesturaEraman).on_click =
      guarded([this] { lookup_->OrdainaTesturaEraman(); });
  button(cmdWeb, {5760, 3600, 1335, 375}, 19, u"&Web...").on_click =
      guarded(&frmInformazioGehiago::cmdWeb_Click);
  auto& close = button(cmdAdos, {5760, 4320, 1335, 375}, 20, texts.cmdAdos);
  // Cancel lets Escape unload the window, as the close button does.
  close.SetCancel(true);
  close.on_click = guarded([this] { Unload(); });
  button(cmdHizkuntzaAldatu, {5760, 5280, 1335, 375}, 21, texts.cmdHizkuntzaAldatu).on_click =
      guarded(&frmInformazioGehiago::cmdHizkuntzaAldatu_Click);
  button(cmdLaguntza, {5760, 4800, 1335, 375}, 25, texts.cmdLaguntza).on_click =
      guarded(&frmInformazioGehiago::cmdLaguntza_Click);

  add(imgTrobisk, {120, 5760, 1965, 345}).SetPicture(logo_picture());
  add(imgMarra2, {120, 6120, 6915, 15});
}

// Binds `handler` to this window and wraps it in the error policy through the other overload.
std::function<void()> frmInformazioGehiago::guarded(void (frmInformazioGehiago::*handler)()) {
  return guarded([this, handler] { (this->*handler)(); });
}

std::function<void()> frmInformazioGehiago::guarded(std::function<void()> handler) {
  // The returned function captures `this`, so it must not be called after the window is destroyed.
  // Every error from `handler` goes to handle_error.
  return [this, handler = std::move(handler)] {
    platform::run_with_error_policy(handler,
                                    [this](const RuntimeError& error) { handle_error(error); });
  };
}

}  // namespace addin
