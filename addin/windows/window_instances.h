// The add-in's windows as the rest of the add-in meets them: the one dictionary window and the
// one About window, each created on first use and kept; the opening procedure of the dictionary
// window; and their closing at disconnection.
#ifndef ZZ_ADDIN_WINDOWS_WINDOW_INSTANCES_H_
#define ZZ_ADDIN_WINDOWS_WINDOW_INSTANCES_H_

#include <functional>
#include <memory>

#include "addin/windows/about_window.h"
#include "addin/windows/dictionary_window.h"

namespace addin {

// Returns the dictionary window, created (not loaded) on first use.
frmInformazioGehiago& dictionary_window();
// Returns the About window, created (not loaded) on first use.
frmBuruz& about_window();

// Opens the dictionary window on the sentence tab: with the dictionary not loaded, or with no
// document open, only a message box says so. Otherwise the window's current word becomes the
// first word of the selection, UnekoHizkuntza the selection's language (Basque when it cannot
// be read), the interface language is applied, and the window is shown modeless, restored
// when it is minimized, or repainted when it is shown already (the repaint then loads the
// sentence). Other errors are passed over.
void HiztegiLeihoaErakutsi();
// The same on `window` in place of the one dictionary window.
void HiztegiLeihoaErakutsi(frmInformazioGehiago& window);

// Unloads the dictionary window and the About window, those that are loaded; a window never
// made is not made for this.
void close_windows();

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_WINDOW_INSTANCES_H_
