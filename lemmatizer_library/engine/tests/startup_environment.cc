// Runs the start-up before the first test of the program.
#include "lemmatizer_library/engine/tests/startup_environment.h"

#include <gtest/gtest.h>

#include "lemmatizer_library/engine/startup.h"

namespace fst {

std::int32_t g_count_after_startup = -1;
LabelId g_wildcard_id = kNoLabel;

namespace {

class StartupEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    INIT_GLOBALS();
    g_count_after_startup = label_count();
    g_wildcard_id = INTERN_SYMBOL("&");
  }
};

const ::testing::Environment* const kStartup =
    ::testing::AddGlobalTestEnvironment(new StartupEnvironment);

}  // namespace
}  // namespace fst
