// The process's one QApplication, made when the windows are first needed.
#ifndef ZZ_PLATFORM_FORMS_QT_APPLICATION_H_
#define ZZ_PLATFORM_FORMS_QT_APPLICATION_H_

namespace platform::forms_qt {

// Makes the QApplication unless the process has one. With `offscreen` and no platform named
// by QT_QPA_PLATFORM, it draws on Qt's offscreen platform, where nothing is shown (for
// screenshots); otherwise on the platform of the environment. Returns false, making nothing,
// when that platform is a window system that cannot be reached (no DISPLAY nor
// WAYLAND_DISPLAY for the default platforms).
bool ensure_application(bool offscreen);

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_APPLICATION_H_
