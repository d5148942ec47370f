// The windows' instances and the dictionary window's opening procedure.
#include "addin/windows/window_instances.h"

#include "addin/core/itzdic03klind.h"
#include "addin/core/languages.h"
#include "addin/core/module_state.h"
#include "addin/windows/web_windows.h"
#include "addin/windows/window_state.h"
#include "platform/commandbars/host_errors.h"
#include "platform/errors/traps.h"
#include "platform/msgbox/message_box.h"

namespace addin {
namespace {

using platform::Text;

// This has the same create-on-first-use slot as the About window's. close_windows reads the slot
// itself, so a window that was never made stays unmade.
std::unique_ptr<frmInformazioGehiago>& dictionary_instance() {
  static std::unique_ptr<frmInformazioGehiago> window;
  return window;
}

std::unique_ptr<frmBuruz>& about_instance() {
  static std::unique_ptr<frmBuruz> window;
  return window;
}

// Every message of the opening procedure goes through here, with ProduktuIzenburua as its caption.
void show_box(std::u16string_view text) {
  platform::show_message_box({.text = Text(text), .caption = Text(ProduktuIzenburua)});
}

}  // namespace

frmInformazioGehiago& dictionary_window() {
  auto& window = dictionary_instance();
  if (!window) window = std::make_unique<frmInformazioGehiago>();
  return *window;
}

frmBuruz& about_window() {
  auto& window = about_instance();
  if (!window) window = std::make_unique<frmBuruz>();
  return *window;
}

void HiztegiLeihoaErakutsi() { HiztegiLeihoaErakutsi(dictionary_window()); }

void HiztegiLeihoaErakutsi(frmInformazioGehiago& window) {
  // UnekoKarpeta is set before any check, so the sentence tab becomes current even when a message
  // box ends the call early.
  UnekoKarpeta = kSentenceTab;
  if (!HiztegiIndizea().Kargatuak()) {
    show_box(u"Trobisk hiztegia ez dago kargatua!");
    return;
  }
  // One ResumeNext trap serves every step below. After each run, trap.number() is read to pick the
  // branch. Here kObjectMissing on the language read falls back to Basque.
  platform::ResumeNext trap;
  trap.run([] { UnekoHizkuntza = word_application().Selection()->LanguageID(); });
  if (trap.number() == platform::host::kObjectMissing) UnekoHizkuntza = kBasqueLanguageId;
  trap.run(
      [&] { window.hitza = word_application().ActiveWindow()->Selection()->Words()->Item(1); });
  // Only these two error numbers stop the opening. Any other error in reading the first word falls
  // through, and the window is still shown.
  if (trap.number() == platform::host::kNoDocument ||
      trap.number() == platform::host::kObjectMissing) {
    show_box(u"Ireki ezazu dokumentu bat bertako esaldia aztertzeko.");
    return;
  }
  window.allow_reload();
  trap.run([&] {
    int16_t language = InterfazekoHizkuntza;
    window.InterfazekoHizkuntzaEzarri(language);
  });
  trap.run([&] {
    // There are three cases. A minimized window is restored, a visible one is repainted, and any
    // other window is shown.
    if (window.window_state() == platform::forms::WindowState::kMinimized) {
      window.SetWindowState(platform::forms::WindowState::kNormal);
    } else if (window.Visible()) {
      // Shown again, the window comes to the front and repaints, so its sentence tab follows
      // the selection and the lookup sets the direction pictures the language step reset.
      window.repaint();
    } else {
      window.Show();
    }
  });
}

void close_windows() {
  // The order is the dictionary window, then every web window, then the About window.
  if (auto& window = dictionary_instance(); window && window->Loaded()) window->Unload();
  close_web_windows();
  if (auto& window = about_instance(); window && window->Loaded()) window->Unload();
}

}  // namespace addin
