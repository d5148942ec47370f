// Screenshots of the forms: a form's window as a picture, and written as a PNG file. They need
// no display server: without a display in use they are drawn on Qt's offscreen platform.
#ifndef ZZ_PLATFORM_FORMS_QT_SCREENSHOT_H_
#define ZZ_PLATFORM_FORMS_QT_SCREENSHOT_H_

#include <QImage>
#include <string>

#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/text/text.h"

namespace platform::forms_qt {

// Returns the picture of the loaded form `form` as its window shows it now: the client area
// and the menu bar, without the frame the window system draws. The window of the Qt display
// in use is taken when it has one; otherwise a window is made for the picture and dropped
// again, after half a second in which a browser engine's page shown in it draws itself.
// Requires a QApplication.
QImage grab_form(forms::Form& form);

// Writes the window of the loaded form named `form_name` on `desktop` as a PNG file at `path`
// (UTF-8); makes a QApplication on the offscreen platform first when the process has none.
// Returns false, with the reason in `problem`, when no such form is loaded or the file cannot
// be written.
bool write_form_screenshot(forms::Desktop& desktop, const Text& form_name, const std::string& path,
                           std::string* problem);

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_SCREENSHOT_H_
