// What the web browser asks of its user for the commands that need an answer: the file to save
// the page as, the printer and its page, and the page's properties shown. Qt's own dialogs
// answer by default; tests answer for the user.
#ifndef ZZ_PLATFORM_FORMS_QT_WEB_BROWSER_DIALOGS_H_
#define ZZ_PLATFORM_FORMS_QT_WEB_BROWSER_DIALOGS_H_

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace platform::forms_qt_web {

class BrowserDialogs {
 public:
  virtual ~BrowserDialogs() = default;
  // Returns the file to save the page in, starting from `suggested`, or nothing when the user
  // cancels.
  virtual std::optional<QString> save_file(QWidget* parent, const QString& suggested) = 0;
  // Lets the user set up the page of `printer`; returns false when the user cancels.
  virtual bool page_setup(QWidget* parent, QPrinter& printer) = 0;
  // Lets the user choose the printer and its settings; returns false when the user cancels.
  virtual bool print(QWidget* parent, QPrinter& printer) = 0;
  // Shows the properties of the page titled `title` at `url`.
  virtual void properties(QWidget* parent, const QString& title, const QUrl& url) = 0;
};

// Returns the dialogs of Qt: a save-file dialog, the page setup and print dialogs, and a message
// box with the page's title, address and protocol.
std::shared_ptr<BrowserDialogs> qt_browser_dialogs();

}  // namespace platform::forms_qt_web

#endif  // ZZ_PLATFORM_FORMS_QT_WEB_BROWSER_DIALOGS_H_
