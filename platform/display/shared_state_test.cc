// Tests that the host and a module it loads at run time, as it loads an add-in, share one
// message-box sink and, once both joined, one desktop of the forms.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/display/join_desktop.h"
#include "platform/display/process_desktop.h"
#include "platform/forms/form.h"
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

TEST_F(LoadedModule, AFormOfTheModuleIsOnTheDesktopOfTheProgramOnceBothJoined) {
  auto* join_there = function<forms::Desktop*()>("zz_module_join");
  auto* load_form_there = function<void()>("zz_module_load_form");
  ASSERT_NE(join_there, nullptr);
  ASSERT_NE(load_form_there, nullptr);

  forms::Desktop& here = join_process_desktop();  // the first to join publishes its desktop
  EXPECT_EQ(process_desktop(), &here);
  EXPECT_EQ(&here, &forms::current_desktop());
  EXPECT_EQ(join_there(), &here);  // the module adopts it
  EXPECT_EQ(&join_process_desktop(), &here);  // joining again changes nothing

  EXPECT_EQ(here.find_form(u"frmModule"), nullptr);
  load_form_there();
  forms::Form* form = here.find_form(u"frmModule");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Caption(), u"From the module");
}

}  // namespace
}  // namespace platform::display
