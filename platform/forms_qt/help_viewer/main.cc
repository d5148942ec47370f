// zz_help_viewer: our help viewer, the default program of the dictionary window's help
// setting. It shows the help page named by its last argument in a window and ends when the
// window is closed.
//
//   zz_help_viewer [Qt options] PAGE
#include <QApplication>
#include <cstdio>

#include "platform/forms_qt/help_viewer/help_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();  // Qt's own options removed
  if (arguments.size() < 2) {
    std::fputs("usage: zz_help_viewer PAGE\n", stderr);
    return 2;
  }
  QString problem;
  std::unique_ptr<QTextBrowser> window =
      platform::forms_qt::make_help_window(arguments.last(), &problem);
  if (window == nullptr) {
    std::fprintf(stderr, "zz_help_viewer: %s\n", problem.toLocal8Bit().constData());
    return 1;
  }
  window->show();
  return QApplication::exec();
}
