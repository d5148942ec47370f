// The open dialog on QFileDialog.
#include "platform/forms_qt/open_file_dialog.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/forms_qt/qt_text.h"

namespace platform::forms_qt {

QString qt_name_filters(const Text& filter) {
  QStringList parts = to_qstring(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Steps over description and pattern pairs; the i + 1 < size bound drops a trailing description
  // without patterns, so "A|*.a|B" gives only "A (*.a)", and an empty filter gives one empty part
  // and an empty result.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");  // every file
    }
    filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

std::optional<Text> choose_file_to_open(const forms::OpenFileRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), to_qstring(request.title));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  QString filters = qt_name_filters(request.filter);
  // An empty result is not set, so the dialog keeps its own default filter.
  if (!filters.isEmpty()) dialog.setNameFilter(filters);
  if (!request.file_name.empty()) dialog.selectFile(to_qstring(request.file_name));
  // ExistingFile allows one existing file; cancelling, or an empty selection, gives nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return from_qstring(dialog.selectedFiles().first());
}

}  // namespace platform::forms_qt
