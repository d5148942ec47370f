// Waiting for the web engine in tests: the Qt event loop runs until a condition holds or a
// time runs out, so that no test waits without bound.
#ifndef ZZ_PLATFORM_FORMS_QT_WEB_TESTING_WAIT_H_
#define ZZ_PLATFORM_FORMS_QT_WEB_TESTING_WAIT_H_

#include <functional>

namespace platform::forms_qt_web {

// The longest a test waits for one thing of the engine.
inline constexpr int kWaitMilliseconds = 20000;

// Runs the event loop until `condition` holds, at most `milliseconds`; returns whether it held.
bool wait_until(const std::function<bool()>& condition, int milliseconds = kWaitMilliseconds);
// Runs the event loop for `milliseconds`.
void run_events_for(int milliseconds);

}  // namespace platform::forms_qt_web

#endif  // ZZ_PLATFORM_FORMS_QT_WEB_TESTING_WAIT_H_
