// The process's one QApplication, owned by a scope in `main`: made when the windows are first
// needed, destroyed when the scope ends, after everything that must go before it.
//
// Qt WebEngine requires its pages and views to go before their profile, and the profile
// before the application, whose end shuts the engine's threads down. An application that is
// never destroyed leaves those threads running while the C library runs the static
// destructors at exit, so every program that makes the application owns it in `main`:
//
//   int main() {
//     platform::forms_qt::ApplicationScope application;
//     ...  // ensure_application(...) wherever the windows are needed
//   }       // the end steps, then the application, then nothing of Qt
#ifndef ZZ_PLATFORM_FORMS_QT_APPLICATION_H_
#define ZZ_PLATFORM_FORMS_QT_APPLICATION_H_

#include <functional>
#include <memory>
#include <vector>

class QApplication;

namespace platform::forms_qt {

class ApplicationScope {
 public:
  // Requires that no other scope is alive; makes no application yet.
  ApplicationScope();
  // Runs the end steps, the last registered first, then the deletions they left to the event
  // loop, then destroys the application (when one was made).
  ~ApplicationScope();
  ApplicationScope(const ApplicationScope&) = delete;
  ApplicationScope& operator=(const ApplicationScope&) = delete;

 private:
  friend bool ensure_application(bool offscreen);
  friend void before_application_ends(std::function<void()> step);

  std::unique_ptr<QApplication> application_;
  std::vector<std::function<void()>> end_steps_;
};

// Makes the scope's QApplication unless the process has one. With `offscreen` and no platform
// named by QT_QPA_PLATFORM, it draws on Qt's offscreen platform, where nothing is shown (for
// screenshots and headless runs); otherwise on the platform of the environment. Returns false,
// making nothing, when that platform is a window system that cannot be reached (no DISPLAY nor
// WAYLAND_DISPLAY for the default platforms), or when no ApplicationScope is alive.
bool ensure_application(bool offscreen);

// Has `step` run when the scope ends, before the application is destroyed: the place to
// destroy Qt objects that outlive the windows (the browser engine's pages and profile).
// Requires an ApplicationScope.
void before_application_ends(std::function<void()> step);

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_APPLICATION_H_
