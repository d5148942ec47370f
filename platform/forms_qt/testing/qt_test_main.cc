// The main of the tests of the Qt windows: one QApplication for the program, owned here, on
// the platform that the test's environment names (CTest sets QT_QPA_PLATFORM=offscreen, so no
// display server is needed; offscreen too when it names none). Listing the tests makes none,
// so test discovery runs anywhere.
#include <gtest/gtest.h>

#include "platform/forms_qt/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  platform::forms_qt::ApplicationScope application;
  platform::forms_qt::ensure_application(true);
  return RUN_ALL_TESTS();
}
