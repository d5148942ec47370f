// The help viewer's window on QTextBrowser.
#include "platform/forms_qt/help_viewer/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace platform::forms_qt {

std::unique_ptr<QTextBrowser> make_help_window(const QString& path, QString* problem) {
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    *problem = QStringLiteral("cannot read %1: not a regular file").arg(path);
    return nullptr;
  }
  if (info.size() > kMaxHelpPageBytes) {
    *problem = QStringLiteral("refused %1: %2 bytes, more than a help page's %3")
                   .arg(path)
                   .arg(info.size())
                   .arg(kMaxHelpPageBytes);
    return nullptr;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *problem = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return nullptr;
  }
  file.close();
  auto window = std::make_unique<QTextBrowser>();
  window->setOpenExternalLinks(true);
  // The help files are HTML under the platform's help extensions (".hlp"), so the type is
  // given rather than guessed from the name.
  window->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()),
                    QTextDocument::HtmlResource);
  QString title = window->documentTitle();
  window->setWindowTitle(title.isEmpty() ? QFileInfo(path).fileName() : title);
  window->resize(640, 480);
  return window;
}

}  // namespace platform::forms_qt
