// Bounded waits on the Qt event loop.
#include "platform/forms_qt_web/testing/wait.h"

#include <QTest>

namespace platform::forms_qt_web {

bool wait_until(const std::function<bool()>& condition, int milliseconds) {
  return QTest::qWaitFor(condition, milliseconds);
}

void run_events_for(int milliseconds) { QTest::qWait(milliseconds); }

}  // namespace platform::forms_qt_web
