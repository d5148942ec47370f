// Tests that the host and a module it loads at run time, as it loads an add-in, share one
// message-box sink and one desktop.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/display/process_desktop.h"
#include "platform/msgbox/message_box.h"

namespace platform::display {
namespace {

class LoadedModule : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = dlopen(ZZ_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
  }
  template <class Function>
  Function* function(const char* name) {
    return reinterpret_cast<Function*>(dlsym(module_, name));
  }

  void* module_ = nullptr;  // stays loaded, as the host keeps its add-ins loaded
};

TEST_F(LoadedModule, BoxOfTheModuleReachesTheSinkSetHere) {
  RecordedMessageBoxes boxes;
  auto* show_box = function<void()>("zz_module_show_box");
  ASSERT_NE(show_box, nullptr);
  show_box();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"from the module");
}

TEST_F(LoadedModule, ModuleSeesTheDesktopSetHere) {
  auto* desktop_there = function<forms::Desktop*()>("zz_module_desktop");
  ASSERT_NE(desktop_there, nullptr);
  EXPECT_EQ(desktop_there(), nullptr);
  // Only the address matters here; the desktop itself is the form layer's.
  alignas(8) char storage[8];
  auto* desktop = reinterpret_cast<forms::Desktop*>(storage);
  EXPECT_EQ(set_process_desktop(desktop), nullptr);
  EXPECT_EQ(desktop_there(), desktop);
  EXPECT_EQ(set_process_desktop(nullptr), desktop);
  EXPECT_EQ(desktop_there(), nullptr);
}

}  // namespace
}  // namespace platform::display
