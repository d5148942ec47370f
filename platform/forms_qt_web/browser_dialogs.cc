// Qt's dialogs for the web browser's commands.
#include "platform/forms_qt_web/browser_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace platform::forms_qt_web {
namespace {

// Answers through Qt's modal dialogs, each one parented to the given widget.
class QtBrowserDialogs : public BrowserDialogs {
 public:
  std::optional<QString> save_file(QWidget* parent, const QString& suggested) override {
    const QString file =
        QFileDialog::getSaveFileName(parent, QString(), suggested, QStringLiteral("*.html"));
    // Qt returns an empty name when the dialog is cancelled, which becomes nothing.
    if (file.isEmpty()) return std::nullopt;
    return file;
  }

  bool page_setup(QWidget* parent, QPrinter& printer) override {
    QPageSetupDialog dialog(&printer, parent);
    // The dialog writes the chosen settings into printer, and only acceptance counts.
    return dialog.exec() == QDialog::Accepted;
  }

  bool print(QWidget* parent, QPrinter& printer) override {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }

  void properties(QWidget* parent, const QString& title, const QUrl& url) override {
    // The text is the title, a blank line, the scheme in capitals such as HTTP, and then the
    // address in display form.
    QMessageBox::information(parent, title,
                             title + QStringLiteral("\n\n") + url.scheme().toUpper() +
                                 QStringLiteral("\n") + url.toDisplayString());
  }
};

}  // namespace

// Each call makes a new set of dialogs that holds no state.
std::shared_ptr<BrowserDialogs> qt_browser_dialogs() {
  return std::make_shared<QtBrowserDialogs>();
}

}  // namespace platform::forms_qt_web
