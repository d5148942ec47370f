// The web windows as the rest of the add-in meets them: the dictionary's web window, made on
// first use and kept, which the dictionary window's web button navigates; the further,
// independent windows that "Leiho &berria" makes; and the closing of them all at disconnection.
#ifndef ZZ_ADDIN_WINDOWS_WEB_WINDOWS_H_
#define ZZ_ADDIN_WINDOWS_WEB_WINDOWS_H_

#include <vector>

#include "addin/windows/web_window.h"

namespace addin {

// Returns the dictionary's web window, made on first use (making it navigates it to the home
// page).
frmWeb& dictionary_web_window();
// Makes a further web window, navigated to the home page and not shown, and returns it. It
// lives until close_web_windows, or until a later call finds it unloaded.
frmWeb& new_web_window();
// Returns the web windows that are loaded: the dictionary's first, then the further ones in the
// order they were made. The pointers hold until the next new_web_window or close_web_windows.
std::vector<frmWeb*> web_windows();
// Unloads every loaded web window, the dictionary's first, and drops the further ones, so that
// no timer or handler of theirs outlives the add-in. A window never made is not made for this.
void close_web_windows();

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_WEB_WINDOWS_H_
