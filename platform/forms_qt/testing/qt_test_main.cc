// The main of the tests of the Qt windows: one QApplication for the program, on the platform
// that the test's environment names (CTest sets QT_QPA_PLATFORM=offscreen, so no display
// server is needed). Listing the tests makes none, so test discovery runs anywhere.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
