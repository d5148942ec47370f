// Tests of the names by which the steps address the loaded windows.
#include "host/window_names.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Its design() adds nothing, so each form here is only a name that can be loaded and unloaded.
class EmptyForm : public platform::forms::Form {
 public:
  explicit EmptyForm(platform::Text name) : Form(std::move(name)) {}

 private:
  void design() override {}
};

TEST(WindowNames, ANumberCountsTheLoadedWindowsOfThatNameFromOne) {
  platform::forms::Desktop desktop;
  // The forms are loaded while `desktop` is current, and the desktop that was current before is
  // put back at the end.
  platform::forms::Desktop* previous = platform::forms::set_current_desktop(&desktop);
  EmptyForm first(u"frmWeb");
  EmptyForm other(u"frmBuruz");
  EmptyForm second(u"frmWeb");
  // never_loaded shares the name, so "frmWeb#3" finding nothing shows that only loaded forms are
  // counted.
  EmptyForm never_loaded(u"frmWeb");
  first.Load();
  other.Load();
  second.Load();

  struct Case {
    const char* name;
    const platform::forms::Form* found;
  };
  // "#1" has an empty name before the count, and "frmWeb#99999999999" overflows int, so both find
  // nothing.
  const Case cases[] = {
      {"frmWeb", &first},     {"frmWeb#1", &first},   {"frmWeb#2", &second},
      {"frmWeb#3", nullptr},  {"frmBuruz#1", &other}, {"frmBuruz#2", nullptr},
      {"frmWeb#0", nullptr},  {"frmWeb#-1", nullptr}, {"frmWeb#", nullptr},
      {"frmWeb#2x", nullptr}, {"frmWeb#x", nullptr},  {"frmWeb#99999999999", nullptr},
      {"#1", nullptr},        {"frmNone", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(find_window(desktop, c.name), c.found) << c.name;

  // A window closed and loaded again counts after those loaded meanwhile.
  first.Unload();
  first.Load();
  EXPECT_EQ(find_window(desktop, "frmWeb#1"), &second);
  EXPECT_EQ(find_window(desktop, "frmWeb#2"), &first);
  // Every form is unloaded before the previous desktop comes back.
  first.Unload();
  second.Unload();
  other.Unload();
  platform::forms::set_current_desktop(previous);
}

}  // namespace
}  // namespace host
