// The web window's design-time state: its controls, toolbar, menus and status bar, their
// places and pictures, and the connection of its events to its handlers.
#include "addin/windows/web_window.h"

#include <utility>

#include "addin/core/module_state.h"
#include "addin/windows/error_box.h"
#include "addin/windows/pictures.h"
#include "addin/windows/web_pictures.h"
#include "platform/errors/traps.h"

namespace addin {
namespace {

using platform::RuntimeError;
using platform::Text;
using namespace platform::forms;

// The design size in twips; the browser's height is derived from it: its top is 840 + 315 + 600 =
// 1755, so its height is 8595 − 1755 − 315 = 6525. Form_Resize computes the same top from the
// toolbar's and address box's heights.
constexpr Twips kClientWidth = 12885;
constexpr Twips kClientHeight = 8595;
constexpr Twips kToolbarHeight = 840;
constexpr Twips kStatusHeight = 315;
// The status bar's second panel, under the progress bar; the first panel gets 12885 − 3000 = 9885.
constexpr Twips kProgressPanelWidth = 3000;

}  // namespace

// Form_Initialize runs here without guarded, so an error from home_page_address leaves the
// constructor rather than showing a box.
frmWeb::frmWeb() : Form(u"frmWeb") { Form_Initialize(); }

void frmWeb::design() {
  SetCaption(Text(ProduktuIzenburua));
  SetClientSize(kClientWidth, kClientHeight);
  SetIcon(window_icon());
  SetStartCentred(true);
  // guarded shows the unexpected-error box for any RuntimeError a handler raises, so the error
  // never reaches the platform's event caller.
  on_resize = guarded(&frmWeb::Form_Resize);

  design_toolbar();
  add(lblHelbidea, {120, 1080, 1095, 255}).SetCaption(u"Helbi&dea:");
  lblHelbidea->SetTabIndex(0);
  // The box runs from 1320 to the right edge (11565 wide); Form_Resize keeps it reaching the edge.
  auto& address = add(cmbHelbidea, {1320, 1080, kClientWidth - 1320, 315});
  address.SetStyle(ComboStyle::kDropDownCombo);
  address.SetTabIndex(1);
  address.on_click = guarded(&frmWeb::cmbHelbidea_Click);
  address.on_key_press = guarded(&frmWeb::cmbHelbidea_KeyPress);

  // The list holds the nineteen animation pictures in order, keyed nabigatzen1 to nabigatzen19.
  // The timer shows numbers 1 to 18 (IrudiZenbakia + 1).
  auto& animation = add(imgNabigatzenLista, {0, 0, 0, 0});
  animation.SetVisible(false);
  for (auto& [key, picture] : animation_pictures()) animation.Add(key, picture);
  // Left is 12885 − 600 − 200 = 12085, the same 200-twip right margin that Form_Resize keeps.
  auto& busy = add(imgNabigatzen, {kClientWidth - 600 - 200, 120, 600, 585});
  // Picture 19, the one with no dot lit, is the picture at rest.
  busy.SetPicture(animation.ListImage(kAnimationPictures + 1));
  auto& timer = add(tmrNabigatzen, {0, 0, 0, 0});
  // One tick per second: each tick while the browser is busy shows the next picture.
  timer.SetInterval(1000);
  timer.on_timer = guarded(&frmWeb::tmrNabigatzen_Timer);

  // Toolbar height, address box height and a 600 gap, as in Form_Resize.
  const Twips browser_top = kToolbarHeight + 315 + 600;
  auto& browser =
      add(brwWeb, {0, browser_top, kClientWidth, kClientHeight - browser_top - kStatusHeight});
  browser.SetTabIndex(2);
  browser.on_before_navigate2 = guarded(&frmWeb::brwWeb_BeforeNavigate2);
  browser.on_document_complete = guarded(&frmWeb::brwWeb_DocumentComplete);
  browser.on_navigate_error = guarded(&frmWeb::brwWeb_NavigateError);
  browser.on_new_window2 = guarded(&frmWeb::brwWeb_NewWindow2);
  browser.on_title_change = guarded(&frmWeb::brwWeb_TitleChange);
  browser.on_status_text_change = guarded(&frmWeb::brwWeb_StatusTextChange);
  // Every error of the progress is ignored and leaves the bar as it was.
  browser.on_progress_change = [this](int32_t progress, int32_t maximum) {
    // Overflow and division by zero from brwWeb_ProgressChange end quietly here instead of showing
    // the error box.
    platform::run_ending_silently([&] { brwWeb_ProgressChange(progress, maximum); });
  };
  browser.on_command_state_change = guarded(&frmWeb::brwWeb_CommandStateChange);
  browser.on_download_begin = guarded(&frmWeb::brwWeb_DownloadBegin);
  browser.on_download_complete = guarded(&frmWeb::brwWeb_DownloadComplete);

  design_status();
  add(elkutxaIreki, {0, 0, 0, 0}).SetVisible(false);
  design_menus();
}

void frmWeb::design_toolbar() {
  // The frame is 840 + 120 = 960 high; the toolbar sits 60 down inside it.
  auto& frame = add(frameMenua, {0, 0, 11400, kToolbarHeight + 120});
  auto& images = add(imgTresnaMenua, {0, 0, 0, 0});
  images.SetVisible(false);
  // Both lists keep toolbar_pictures' order, which the button numbering below relies on.
  for (auto& [key, picture] : toolbar_pictures()) images.Add(key, picture);
  auto& disabled = add(imgDisabled, {0, 0, 0, 0});
  disabled.SetVisible(false);
  for (auto& [key, picture] : disabled_toolbar_pictures()) disabled.Add(key, picture);

  auto& toolbar = add(tbrWeb, {0, 60, 11400, kToolbarHeight}, in_frame(frame));
  toolbar.SetImageList(&images);
  toolbar.SetDisabledImageList(&disabled);
  int32_t picture = 0;
  const auto button = [&](const char16_t* caption) {
    // Separators skip the counter, so Atzera through Inprimatu get pictures 1 to 8, matching the
    // lists by position; each button's key and caption are the same text.
    toolbar.AddButton(caption, caption, ++picture);
  };
  button(u"Atzera");
  button(u"Aurrera");
  button(u"Etxera");
  button(u"Hiztegia");
  toolbar.AddSeparator();
  toolbar.AddSeparator();
  button(u"Gelditu");
  button(u"Freskatu");
  toolbar.AddSeparator();
  button(u"Gorde");
  button(u"Inprimatu");
  // Errors here end silently: an unusable base address raises 5 from Etxera or Hiztegia, and
  // nothing happens.
  toolbar.on_button_click = [this](ToolbarButton& pressed) {
    platform::run_ending_silently([&] { tbrWeb_ButtonClick(pressed); });
  };
}

void frmWeb::design_menus() {
  const auto item = [&](Ref<Menu>& ref, Menu* parent, const char16_t* caption,
                        const char16_t* shortcut = u"") -> Menu& {
    // A null parent makes a top-level menu.
    Menu& made = add_menu(ref, parent);
    made.SetCaption(caption);
    made.SetShortcut(shortcut);
    return made;
  };
  // A menu item that runs browser command `command` with `option`.
  const auto command = [&](Ref<Menu>& ref, Menu* parent, const char16_t* caption, int32_t id,
                           int32_t option, const char16_t* shortcut = u"") {
    // Captures id and option by value, so each item keeps its own command.
    item(ref, parent, caption, shortcut).on_click =
        guarded([this, id, option] { brwWeb->ExecWB(id, option); });
  };

  Menu& file = item(mnuFitxategia, nullptr, u"&Fitxategia");
  item(mnuFitxategiaLeihoBerria, &file, u"Leiho &berria", u"Ctrl+N").on_click =
      guarded(&frmWeb::mnuFitxategiaLeihoBerria_Click);
  item(mnuFitxategiaIreki, &file, u"&Ireki...", u"Ctrl+O").on_click =
      guarded(&frmWeb::mnuFitxategiaIreki_Click);
  command(mnuFitxategiaGordeHonela, &file, u"Go&rde honela...", kCommandSaveAs, kExecDefault,
          u"Ctrl+S");
  item(mnuFitxategiaBanatzailea2, &file, u"-");
  command(mnuFitxategiaPrestatuOrrialdea, &file, u"Pre&statu orrialdea...", kCommandPageSetup,
          kExecDefault);
  command(mnuFitxategiaInprimatu, &file, u"I&nprimatu...", kCommandPrint, kExecPromptUser,
          u"Ctrl+P");
  item(mnuFitxategiaBanatzailea3, &file, u"-");
  command(mnuFitxategiaPropietateak, &file, u"&Propietateak", kCommandProperties, kExecDefault);
  item(mnuFitxategiaBanatzailea4, &file, u"-");
  // Irten is the only menu item left unguarded.
  item(mnuFitxategiaIrten, &file, u"Irte&n").on_click = [this] { Unload(); };

  Menu& edit = item(mnuEdizioa, nullptr, u"&Edizioa");
  command(mnuEdizioaEbaki, &edit, u"E&baki", kCommandCut, kExecDefault);
  command(mnuEdizioaKopiatu, &edit, u"&Kopiatu", kCommandCopy, kExecDefault);
  command(mnuEdizioaItsatsi, &edit, u"&Itsatsi", kCommandPaste, kExecDefault);
  item(mnuEdizioaBanatzailea, &edit, u"-");
  command(mnuEdizioaHautatuDena, &edit, u"&Hautatu dena", kCommandSelectAll, kExecDefault);

  Menu& view = item(mnuIkusi, nullptr, u"&Ikusi");
  Menu& go = item(mnuJoan, &view, u"&Joan");
  // Enabling of Atzera and Aurrera follows brwWeb_CommandStateChange, like the matching toolbar
  // buttons.
  item(mnuIkusiJoanAtzera, &go, u"At&zera").on_click = guarded([this] { brwWeb->GoBack(); });
  item(mnuIkusiJoanAurrera, &go, u"A&urrera").on_click = guarded([this] { brwWeb->GoForward(); });
  item(mnuIkusiJoanBanatzailea, &go, u"-");
  item(mnuIkusiJoanEtxekoOrrialdera, &go, u"&Etxeko orrialdera").on_click =
      guarded(&frmWeb::mnuIkusiJoanEtxekoOrrialdera_Click);
  item(mnuIkusiBanatzailea, &view, u"-");
  item(mnuIkusiGelditu, &view, u"&Gelditu").on_click = guarded([this] { brwWeb->Stop(); });
  item(mnuIkusiFreskatu, &view, u"&Freskatu").on_click = guarded([this] { brwWeb->Refresh(); });
}

void frmWeb::design_status() {
  auto& status = add(stbEgoera, {0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight});
  // Form_Resize later gives panel 1 whatever width panel 2 leaves.
  status.AddPanel(kClientWidth - kProgressPanelWidth);
  status.AddPanel(kProgressPanelWidth);
  const StatusPanel& panel = status.Panel(2);
  // The progress bar covers panel 2 exactly; Form_Resize repeats this placement after each resize.
  add(prgNabigatzen, {status.Left() + panel.Left(), status.Top(), panel.Width(), status.Height()});
}

template <class... Args>
std::function<void(Args...)> frmWeb::guarded(void (frmWeb::*handler)(Args...)) {
  // For handlers taking int16_t& or bool&, Args keeps the reference, so changes to KeyAscii or
  // Cancel reach the event's caller.
  return [this, handler](Args... args) {
    platform::run_with_error_policy(
        [&] { (this->*handler)(args...); },
        [](const RuntimeError& error) { show_unexpected_error(error.number()); });
  };
}

// Used for lambdas with no arguments, such as the menus' browser commands.
std::function<void()> frmWeb::guarded(std::function<void()> handler) {
  return [handler = std::move(handler)] {
    platform::run_with_error_policy(
        handler, [](const RuntimeError& error) { show_unexpected_error(error.number()); });
  };
}

}  // namespace addin
