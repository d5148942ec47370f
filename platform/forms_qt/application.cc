// The process's QApplication and its scope.
#include "platform/forms_qt/application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace platform::forms_qt {
namespace {

ApplicationScope*& current_scope() {
  static ApplicationScope* scope = nullptr;
  return scope;
}

}  // namespace

ApplicationScope::ApplicationScope() {
  if (current_scope() != nullptr) {
    std::fputs("ApplicationScope: a second scope in one process\n", stderr);
    std::abort();
  }
  current_scope() = this;
}

ApplicationScope::~ApplicationScope() {
  while (!end_steps_.empty()) {
    std::function<void()> step = std::move(end_steps_.back());
    end_steps_.pop_back();
    step();
  }
  if (application_ != nullptr) {
    // Objects the steps left to deleteLater go now, while the application they need is there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    application_.reset();
  }
  current_scope() = nullptr;
}

bool ensure_application(bool offscreen) {
  if (QApplication::instance() != nullptr) return true;
  ApplicationScope* scope = current_scope();
  if (scope == nullptr) return false;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    if (offscreen) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("DISPLAY") &&
               qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
      // Qt would end the process when it finds no window system.
      return false;
    }
  }
  // QApplication keeps references to both for its whole life.
  static int argc = 1;
  static char name[] = "word_host";
  static char* argv[] = {name, nullptr};
  // The web browser control's engine draws with OpenGL contexts shared from the start.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  scope->application_ = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // the forms decide when a run ends
  return true;
}

void before_application_ends(std::function<void()> step) {
  ApplicationScope* scope = current_scope();
  if (scope == nullptr) {
    std::fputs("before_application_ends: no ApplicationScope\n", stderr);
    std::abort();
  }
  scope->end_steps_.push_back(std::move(step));
}

}  // namespace platform::forms_qt
