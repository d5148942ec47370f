// The web window's handlers: the address box and its list, the browser's events, the toolbar,
// the menus that are not plain browser commands, the busy animation and the layout.
#include "addin/windows/web_window.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "addin/windows/web_addresses.h"
#include "addin/windows/web_windows.h"
#include "platform/errors/traps.h"

namespace addin {
namespace {

using platform::Text;
using namespace platform::forms;

constexpr int16_t kEnterKey = 13;

}  // namespace

void frmWeb::Form_Initialize() { mnuIkusiJoanEtxekoOrrialdera_Click(); }

// Lays the window out on its inner size: the browser from below the address box down to the
// status bar, the address box and the busy picture to the right edge, the progress bar over the
// status bar's second panel. A window too low for the browser gets a browser of no height.
void frmWeb::Form_Resize() {
  if (window_state() == WindowState::kMinimized) return;
  const Twips t = tbrWeb->Height() + cmbHelbidea->Height() + 600;
  const Twips height = std::max(0, ScaleHeight() - t - stbEgoera->Height());
  brwWeb->Move({ScaleLeft(), t - ScaleTop(), ScaleWidth(), height});
  // The status bar stands at the window's foot over its whole width, as a bar aligned to the
  // bottom does; its first panel takes what the second leaves.
  StatusBar& status = *stbEgoera;
  status.Move({status.Left(), brwWeb->Top() + brwWeb->Height(), ScaleWidth(), status.Height()});
  status.Panel(1).SetWidth(std::max(0, ScaleWidth() - status.Panel(2).Width()));
  cmbHelbidea->SetWidth(std::max(0, ScaleWidth() - cmbHelbidea->Left()));
  imgNabigatzen->SetLeft(brwWeb->Width() - imgNabigatzen->Width() - 200);
  const StatusPanel& panel = status.Panel(2);
  prgNabigatzen->Move({status.Left() + panel.Left(), status.Top(), panel.Width(), status.Height()});
}

void frmWeb::tmrNabigatzen_Timer() {
  if (brwWeb->Busy()) {
    SetMousePointer(kPointerHourglass);
    imgNabigatzen->SetPicture(imgNabigatzenLista->ListImage(IrudiZenbakia + 1));
    IrudiZenbakia = static_cast<int16_t>((IrudiZenbakia + 1) % kAnimationPictures);
  } else {
    SetMousePointer(kPointerDefault);
  }
}

// --- Address box and address list ---

void frmWeb::cmbHelbidea_Click() {
  brwWeb->Navigate(cmbHelbidea->Text());
  brwWeb->SetFocus();
  Lehenengoa = true;
}

void frmWeb::cmbHelbidea_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == kEnterKey) cmbHelbidea_Click();
}

void frmWeb::brwWeb_BeforeNavigate2(const Text& URL, bool&) {
  if (Lehenengoa) {
    Lehenengoa = false;
    add_address(URL);
  }
  cmbHelbidea->SetText(URL);
}

// A document completed while the browser is still busy is a frame of the page: the box keeps
// the page's address.
void frmWeb::brwWeb_DocumentComplete(const Text& URL) {
  if (brwWeb->Busy()) return;
  cmbHelbidea->SetText(URL);
  add_address(URL);
}

void frmWeb::add_address(const Text& address) {
  const auto& items = cmbHelbidea->items();
  if (std::find(items.begin(), items.end(), address) == items.end()) {
    cmbHelbidea->AddItem(address);
  }
}

// --- The browser's other events ---

// One retry: the retried address ends in "  1", which the browser writes "%20%201".
void frmWeb::brwWeb_NavigateError(const Text& URL, int32_t, bool&) {
  if (URL.find(u"%20%201") == Text::npos) brwWeb->Navigate(URL + u"  1");
}

// A page's request for a new window opens the hovered link here instead, when it is an
// "http://" address.
void frmWeb::brwWeb_NewWindow2(bool& Cancel) {
  const Text status = stbEgoera->Panel(1).Text();
  if (status.starts_with(u"http://")) {
    brwWeb->Navigate(status);
    Cancel = true;
  }
}

void frmWeb::brwWeb_TitleChange(const Text& Text) { SetCaption(Text); }

void frmWeb::brwWeb_StatusTextChange(const Text& Text) { stbEgoera->Panel(1).SetText(Text); }

// Raises what the platform raises: a maximum of 0, a product past 32 bits or a value outside
// the bar's range are errors, which the caller ignores.
void frmWeb::brwWeb_ProgressChange(int32_t Progress, int32_t ProgressMax) {
  if (Progress < 1) {
    prgNabigatzen->SetValue(0);
    return;
  }
  const int64_t product = static_cast<int64_t>(Progress) * 100;
  if (product > std::numeric_limits<int32_t>::max()) {
    throw platform::RuntimeError(6, u"TrbZUZU06", u"Overflow");
  }
  if (ProgressMax == 0) throw platform::RuntimeError(11, u"TrbZUZU06", u"Division by zero");
  prgNabigatzen->SetValue(static_cast<double>(product) / ProgressMax);
}

void frmWeb::brwWeb_CommandStateChange(int32_t Command, bool Enable) {
  if (Command == kCommandStateBack) {
    tbrWeb->Button(u"Atzera").SetEnabled(Enable);
    mnuIkusiJoanAtzera->SetEnabled(Enable);
  } else if (Command == kCommandStateForward) {
    tbrWeb->Button(u"Aurrera").SetEnabled(Enable);
    mnuIkusiJoanAurrera->SetEnabled(Enable);
  }
}

void frmWeb::brwWeb_DownloadBegin() { tbrWeb->Button(u"Gelditu").SetEnabled(true); }

void frmWeb::brwWeb_DownloadComplete() { tbrWeb->Button(u"Gelditu").SetEnabled(false); }

// --- Toolbar and menus ---

void frmWeb::tbrWeb_ButtonClick(ToolbarButton& Button) {
  const Text& caption = Button.Caption();
  if (caption == u"Atzera") {
    brwWeb->GoBack();
  } else if (caption == u"Aurrera") {
    brwWeb->GoForward();
  } else if (caption == u"Gelditu") {
    brwWeb->Stop();
  } else if (caption == u"Freskatu") {
    brwWeb->Refresh();
  } else if (caption == u"Etxera") {
    brwWeb->Navigate(home_page_address());
  } else if (caption == u"Hiztegia") {
    brwWeb->Navigate(front_page_address());
  } else if (caption == u"Gorde") {
    brwWeb->ExecWB(kCommandSaveAs, kExecDefault);
  } else if (caption == u"Inprimatu") {
    brwWeb->ExecWB(kCommandPrint, kExecPromptUser);
  }
}

void frmWeb::mnuFitxategiaLeihoBerria_Click() {
  frmWeb& window = new_web_window();
  window.Show();
  window.brwWeb->Navigate(cmbHelbidea->Text());
}

// Cancelling the dialog, or any failure, ends the handler and does nothing.
void frmWeb::mnuFitxategiaIreki_Click() {
  platform::run_ending_silently([this] {
    CommonDialog& dialog = *elkutxaIreki;
    dialog.SetCancelError(true);
    dialog.SetDialogTitle(u"Ireki");
    dialog.SetFilter(u"Web orrialdeak|*.htm;*.html|Fitxategi guztiak|*.*");
    dialog.ShowOpen();
    brwWeb->Navigate(dialog.FileName());
  });
}

void frmWeb::mnuIkusiJoanEtxekoOrrialdera_Click() { brwWeb->Navigate(home_page_address()); }

std::vector<std::string> frmWeb::printed_variables() const {
  return {"IrudiZenbakia=" + std::to_string(IrudiZenbakia),
          std::string("Lehenengoa=") + (Lehenengoa ? "True" : "False")};
}

}  // namespace addin
