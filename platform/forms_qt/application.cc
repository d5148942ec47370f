// The process's QApplication.
#include "platform/forms_qt/application.h"

#include <QApplication>

namespace platform::forms_qt {

bool ensure_application(bool offscreen) {
  if (QApplication::instance() != nullptr) return true;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    if (offscreen) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("DISPLAY") &&
               qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
      // Qt would end the process when it finds no window system.
      return false;
    }
  }
  static int argc = 1;
  static char name[] = "word_host";
  static char* argv[] = {name, nullptr};
  // The web browser control's engine draws with OpenGL contexts shared from the start.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Made once and kept until the process ends, as windows may be used at any step.
  static QApplication* application = new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // the forms decide when a run ends
  return application != nullptr;
}

}  // namespace platform::forms_qt
