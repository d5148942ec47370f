// The common open dialog as a real file dialog.
#ifndef ZZ_PLATFORM_FORMS_QT_OPEN_FILE_DIALOG_H_
#define ZZ_PLATFORM_FORMS_QT_OPEN_FILE_DIALOG_H_

#include <QString>
#include <optional>

#include "platform/forms/desktop.h"

namespace platform::forms_qt {

// Returns the platform's filter ("Web orrialdeak|*.htm;*.html|Fitxategi guztiak|*.*": pairs
// of description and patterns joined by "|", patterns by ";") as Qt's name filters
// ("Web orrialdeak (*.htm *.html);;Fitxategi guztiak (*)"). A description without its patterns
// is left out.
QString qt_name_filters(const Text& filter);

// Shows a modal open-file dialog for `request` over the active window: its title, its
// filters, starting at its file name; returns the chosen file's path, or nothing when the
// person cancels. Requires a QApplication.
std::optional<Text> choose_file_to_open(const forms::OpenFileRequest& request);

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_OPEN_FILE_DIALOG_H_
