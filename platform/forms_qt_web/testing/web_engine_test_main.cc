// The main of the web engine's tests: one QApplication for the program, owned here, on the
// platform that the test's environment names (offscreen under CTest, and when it names none).
// The engine's pages and profile go before it. Listing the tests makes no application, so
// test discovery starts no engine.
#include <gtest/gtest.h>

#include "platform/forms_qt/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  platform::forms_qt::ApplicationScope application;
  platform::forms_qt::ensure_application(true);
  return RUN_ALL_TESTS();
}
