// The help viewer's window: one help page of the add-in's folder (HTML, whatever the file's
// extension), with its links followed inside the window and addresses of the web opened in
// the desktop's browser.
#ifndef ZZ_PLATFORM_FORMS_QT_HELP_VIEWER_HELP_WINDOW_H_
#define ZZ_PLATFORM_FORMS_QT_HELP_VIEWER_HELP_WINDOW_H_

#include <QString>
#include <QTextBrowser>
#include <memory>

namespace platform::forms_qt {

// The largest help page shown: the help pages are a few kilobytes, and a page is held whole,
// many times over, once laid out.
inline constexpr qint64 kMaxHelpPageBytes = 4 * 1024 * 1024;

// Returns a window, not yet shown, that shows the page at `path`, titled with the page's
// title (the file's name when it has none); or nullptr, with the reason in `problem`, when the
// file cannot be read, is no regular file, or is larger than kMaxHelpPageBytes (then nothing
// of it is read). Requires a QApplication.
std::unique_ptr<QTextBrowser> make_help_window(const QString& path, QString* problem);

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_HELP_VIEWER_HELP_WINDOW_H_
