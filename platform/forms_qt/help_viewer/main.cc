// zz_help_viewer: our help viewer, the default program of the dictionary window's help
// setting. It shows the help page named by its last argument in a window and ends when the
// window is closed. On Qt's offscreen platform, where nobody can see the window, it loads the
// page and ends.
//
//   zz_help_viewer [Qt options] PAGE
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "platform/forms_qt/help_viewer/help_window.h"

namespace {

constexpr char kUsage[] =
    "usage: zz_help_viewer [Qt options] PAGE\n"
    "\n"
    "Shows the help page PAGE (HTML, whatever its extension; at most %lld bytes) in a window\n"
    "until the window is closed. On Qt's offscreen platform (QT_QPA_PLATFORM=offscreen) it\n"
    "loads the page and ends. Exit status: 0, 1 when the page cannot be shown, 2 for a usage\n"
    "error.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::printf(kUsage, static_cast<long long>(platform::forms_qt::kMaxHelpPageBytes));
    return 0;
  }
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();  // Qt's own options removed
  if (arguments.size() < 2) {
    std::fputs("usage: zz_help_viewer [Qt options] PAGE\nzz_help_viewer --help tells more\n",
               stderr);
    return 2;
  }
  QString problem;
  std::unique_ptr<QTextBrowser> window =
      platform::forms_qt::make_help_window(arguments.last(), &problem);
  if (window == nullptr) {
    std::fprintf(stderr, "zz_help_viewer: %s\n", problem.toLocal8Bit().constData());
    return 1;
  }
  if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return 0;
  window->show();
  return QApplication::exec();
}
