// Tests of the add-in's window instances: the About window, and closing the open windows.
#include "addin/windows/window_instances.h"

#include <gtest/gtest.h>

#include "addin/windows/window_state.h"
#include "addin/windows/window_test_support.h"
#include "platform/forms/user_actions.h"

namespace addin {
namespace {

using platform::forms::User;

// Calling dictionary_window() and about_window() after closing may create the instances but does
// not load them. The desktop check shows that no form of either name came back.
TEST_F(WindowTest, CloseWindowsUnloadsEachOpenWindowAndMakesNone) {
  // The document is opened once and the four cases run in turn on it. The first case closes with
  // nothing open.
  open_document(u"Etxe.", 1069);
  const struct {
    bool dictionary;
    bool about;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dictionary << c.about);
    if (c.dictionary) HiztegiLeihoaErakutsi();
    if (c.about) about_window().Show();
    close_windows();
    EXPECT_FALSE(dictionary_window().Loaded());
    EXPECT_FALSE(about_window().Loaded());
    EXPECT_EQ(desktop_.find_form(u"frmInformazioGehiago"), nullptr);
    EXPECT_EQ(desktop_.find_form(u"frmBuruz"), nullptr);
  }
}

TEST_F(WindowTest, TheAboutWindowShowsItsTextsAndCloses) {
  // A local frmBuruz is used in place of about_window(), so this test leaves the kept instance
  // untouched.
  frmBuruz about;
  about.Show();
  EXPECT_TRUE(about.Visible());
  EXPECT_EQ(about.Caption(), u"Trobisk ZA/NO Hiztegiari buruz");
  for (auto* label :
       {&*about.lblJabegoNagusia, &*about.Label1, &*about.Label2, &*about.Label3, &*about.Label4}) {
    EXPECT_FALSE(label->Caption().empty());
    EXPECT_EQ(label->Font().name, u"Tahoma");
  }
  // Clicking cmdItxi must unload the form, not only hide it.
  ASSERT_TRUE(User::click(*about.cmdItxi));
  EXPECT_FALSE(about.Loaded());
}

}  // namespace
}  // namespace addin
