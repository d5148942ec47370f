// Message boxes as QMessageBox dialogs.
#include "platform/forms_qt/message_box_dialog.h"

#include <QApplication>
#include <QPushButton>

#include "platform/forms_qt/qt_text.h"

namespace platform::forms_qt {
namespace {

// kExclamation becomes Qt's Warning; the return after the switch gives no icon for a value outside
// the enumerators.
QMessageBox::Icon dialog_icon(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::kNone:
      return QMessageBox::NoIcon;
    case MessageBoxIcon::kCritical:
      return QMessageBox::Critical;
    case MessageBoxIcon::kQuestion:
      return QMessageBox::Question;
    case MessageBoxIcon::kExclamation:
      return QMessageBox::Warning;
    case MessageBoxIcon::kInformation:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The platform breaks a box's lines at CR LF, CR or LF; the dialog takes LF.
QString dialog_text(const Text& text) {
  QString lines = to_qstring(text);
  // CR LF goes first: "a\r\nb" becomes "a\nb", where the lone-CR step alone would give two breaks,
  // "a\n\nb".
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return lines;
}

}  // namespace

std::unique_ptr<QMessageBox> make_message_box_dialog(const MessageBox& box, QWidget* parent) {
  auto dialog = std::make_unique<QMessageBox>(parent);
  dialog->setWindowTitle(to_qstring(box.caption));
  // Plain text keeps characters that look like markup shown as written.
  dialog->setTextFormat(Qt::PlainText);
  dialog->setText(dialog_text(box.text));
  dialog->setIcon(dialog_icon(box.icon));
  // The one OK button as default and escape lets Enter and Esc both close the dialog and end exec.
  QPushButton* ok = dialog->addButton(QMessageBox::Ok);
  dialog->setDefaultButton(ok);
  dialog->setEscapeButton(ok);
  return dialog;
}

void DialogMessageBoxSink::show(const MessageBox& box) {
  // activeWindow is null when no window of the application is active, and the dialog is then
  // unparented; the unique_ptr deletes it once exec returns.
  std::unique_ptr<QMessageBox> dialog = make_message_box_dialog(box, QApplication::activeWindow());
  dialog->exec();
}

}  // namespace platform::forms_qt
