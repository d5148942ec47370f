// frmWeb, the web window: a small web browser on the online dictionary, with a toolbar, an
// address box with the list of the addresses visited, File, Edit and View menus, a status bar
// with the download progress, and a busy animation driven by a one-second timer.
//
// Each web window is independent: its controls, its address list, its animation and its
// handlers are its own. Making a window is its Initialize: it navigates to the home page (the
// online dictionary's base address). Its instances live in web_windows.h.
#ifndef ZZ_ADDIN_WINDOWS_WEB_WINDOW_H_
#define ZZ_ADDIN_WINDOWS_WEB_WINDOW_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors/runtime_error.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/menu.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/timer.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/web_browser.h"
#include "platform/text/text.h"

namespace addin {

// The number of pictures of the busy animation that are shown in turn.
inline constexpr int16_t kAnimationPictures = 18;

class frmWeb : public platform::forms::Form {
 public:
  // A new web window on the current desktop, navigated to the home page.
  frmWeb();

  // --- Controls ---
  template <class T>
  using Ref = platform::forms::ControlRef<T>;
  Ref<platform::forms::Frame> frameMenua{*this, u"frameMenua"};
  Ref<platform::forms::Toolbar> tbrWeb{*this, u"tbrWeb"};
  Ref<platform::forms::ImageList> imgTresnaMenua{*this, u"imgTresnaMenua"};
  Ref<platform::forms::ImageList> imgDisabled{*this, u"imgDisabled"};
  Ref<platform::forms::Label> lblHelbidea{*this, u"lblHelbidea"};
  Ref<platform::forms::ComboBox> cmbHelbidea{*this, u"cmbHelbidea"};
  Ref<platform::forms::Image> imgNabigatzen{*this, u"imgNabigatzen"};
  Ref<platform::forms::ImageList> imgNabigatzenLista{*this, u"imgNabigatzenLista"};
  Ref<platform::forms::Timer> tmrNabigatzen{*this, u"tmrNabigatzen"};
  Ref<platform::forms::WebBrowser> brwWeb{*this, u"brwWeb"};
  Ref<platform::forms::StatusBar> stbEgoera{*this, u"stbEgoera"};
  Ref<platform::forms::ProgressBar> prgNabigatzen{*this, u"prgNabigatzen"};
  Ref<platform::forms::CommonDialog> elkutxaIreki{*this, u"elkutxaIreki"};

  Ref<platform::forms::Menu> mnuFitxategia{*this, u"mnuFitxategia"};
  Ref<platform::forms::Menu> mnuFitxategiaLeihoBerria{*this, u"mnuFitxategiaLeihoBerria"};
  Ref<platform::forms::Menu> mnuFitxategiaIreki{*this, u"mnuFitxategiaIreki"};
  Ref<platform::forms::Menu> mnuFitxategiaGordeHonela{*this, u"mnuFitxategiaGordeHonela"};
  Ref<platform::forms::Menu> mnuFitxategiaBanatzailea2{*this, u"mnuFitxategiaBanatzailea2"};
  Ref<platform::forms::Menu> mnuFitxategiaPrestatuOrrialdea{*this,
                                                            u"mnuFitxategiaPrestatuOrrialdea"};
  Ref<platform::forms::Menu> mnuFitxategiaInprimatu{*this, u"mnuFitxategiaInprimatu"};
  Ref<platform::forms::Menu> mnuFitxategiaBanatzailea3{*this, u"mnuFitxategiaBanatzailea3"};
  Ref<platform::forms::Menu> mnuFitxategiaPropietateak{*this, u"mnuFitxategiaPropietateak"};
  Ref<platform::forms::Menu> mnuFitxategiaBanatzailea4{*this, u"mnuFitxategiaBanatzailea4"};
  Ref<platform::forms::Menu> mnuFitxategiaIrten{*this, u"mnuFitxategiaIrten"};
  Ref<platform::forms::Menu> mnuEdizioa{*this, u"mnuEdizioa"};
  Ref<platform::forms::Menu> mnuEdizioaEbaki{*this, u"mnuEdizioaEbaki"};
  Ref<platform::forms::Menu> mnuEdizioaKopiatu{*this, u"mnuEdizioaKopiatu"};
  Ref<platform::forms::Menu> mnuEdizioaItsatsi{*this, u"mnuEdizioaItsatsi"};
  Ref<platform::forms::Menu> mnuEdizioaBanatzailea{*this, u"mnuEdizioaBanatzailea"};
  Ref<platform::forms::Menu> mnuEdizioaHautatuDena{*this, u"mnuEdizioaHautatuDena"};
  Ref<platform::forms::Menu> mnuIkusi{*this, u"mnuIkusi"};
  Ref<platform::forms::Menu> mnuJoan{*this, u"mnuJoan"};
  Ref<platform::forms::Menu> mnuIkusiJoanAtzera{*this, u"mnuIkusiJoanAtzera"};
  Ref<platform::forms::Menu> mnuIkusiJoanAurrera{*this, u"mnuIkusiJoanAurrera"};
  Ref<platform::forms::Menu> mnuIkusiJoanBanatzailea{*this, u"mnuIkusiJoanBanatzailea"};
  Ref<platform::forms::Menu> mnuIkusiJoanEtxekoOrrialdera{*this, u"mnuIkusiJoanEtxekoOrrialdera"};
  Ref<platform::forms::Menu> mnuIkusiBanatzailea{*this, u"mnuIkusiBanatzailea"};
  Ref<platform::forms::Menu> mnuIkusiGelditu{*this, u"mnuIkusiGelditu"};
  Ref<platform::forms::Menu> mnuIkusiFreskatu{*this, u"mnuIkusiFreskatu"};

  // --- Instance state ---
  // Set after a navigation started from the address box; the next before-navigate event
  // clears it and adds its address to the address list.
  bool Lehenengoa = false;
  // The busy animation's last picture, 0 to 17.
  int16_t IrudiZenbakia = 0;

  // IrudiZenbakia and Lehenengoa, for a print of the window.
  std::vector<std::string> printed_variables() const override;

 private:
  void design() override;
  void design_toolbar();
  void design_menus();
  void design_status();

  // Event handlers.
  void Form_Initialize();
  void Form_Resize();
  void tmrNabigatzen_Timer();
  void cmbHelbidea_Click();
  void cmbHelbidea_KeyPress(int16_t& KeyAscii);
  void tbrWeb_ButtonClick(platform::forms::ToolbarButton& Button);
  void brwWeb_BeforeNavigate2(const platform::Text& URL, bool& Cancel);
  void brwWeb_DocumentComplete(const platform::Text& URL);
  void brwWeb_NavigateError(const platform::Text& URL, int32_t StatusCode, bool& Cancel);
  void brwWeb_NewWindow2(bool& Cancel);
  void brwWeb_TitleChange(const platform::Text& Text);
  void brwWeb_StatusTextChange(const platform::Text& Text);
  void brwWeb_ProgressChange(int32_t Progress, int32_t ProgressMax);
  void brwWeb_CommandStateChange(int32_t Command, bool Enable);
  void brwWeb_DownloadBegin();
  void brwWeb_DownloadComplete();
  void mnuFitxategiaLeihoBerria_Click();
  void mnuFitxategiaIreki_Click();
  void mnuIkusiJoanEtxekoOrrialdera_Click();

  // Adds `address` at the end of the address list unless an item equals it.
  void add_address(const platform::Text& address);
  // Returns `handler` run so that a failure ends it with the unexpected-error box and never
  // reaches whatever raised the event.
  template <class... Args>
  std::function<void(Args...)> guarded(void (frmWeb::*handler)(Args...));
  std::function<void()> guarded(std::function<void()> handler);
};

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_WEB_WINDOW_H_
