// Tests of forms: loading from design time, showing, window states and the form events, focus,
// the keyboard and option groups, driven as a user drives a window.
#include "platform/forms/form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/errors/runtime_error_matchers.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/tests/sample_form.h"
#include "platform/forms/user_actions.h"

namespace platform::forms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test gets a fresh desktop and a fresh SampleForm; the previous desktop is restored
// afterwards.
class FormTest : public testing::Test {
 protected:
  FormTest() : previous_(set_current_desktop(&desktop_)) {}
  ~FormTest() override { set_current_desktop(previous_); }

  // Shows the form and forgets the events of showing it.
  void show() {
    form_->Show();
    form_->log.clear();
  }

  Desktop desktop_;
  Desktop* previous_;
  std::unique_ptr<SampleForm> form_ = std::make_unique<SampleForm>();
};

// Setting a control's text loads the form implicitly. After Unload the controls and window handles
// are gone, but the form object and its initialized count remain.
TEST_F(FormTest, UsingAControlLoadsTheFormAndUnloadDiscardsWhatChanged) {
  EXPECT_FALSE(form_->Loaded());
  EXPECT_EQ(form_->initialized, 1);
  form_->word->SetText(u"etxe");
  EXPECT_TRUE(form_->Loaded());
  EXPECT_EQ(desktop_.find_form(u"frmSample"), form_.get());
  form_->translate->SetEnabled(false);
  form_->spanish->SetValue(true);
  form_->SetCaption(u"Changed");
  // The handle is kept to prove that the desktop forgets it at unload and that the reload makes a
  // new one.
  const WindowHandle old_handle = form_->word->hWnd();

  form_->Unload();
  EXPECT_FALSE(form_->Loaded());
  EXPECT_EQ(form_->control(u"word"), nullptr);
  EXPECT_EQ(desktop_.find_form(u"frmSample"), nullptr);
  EXPECT_EQ(desktop_.find_control(old_handle), nullptr);

  // The next use loads the design-time state again; the form object lives on.
  EXPECT_EQ(form_->word->Text(), u"");
  EXPECT_EQ(form_->loads, 2);
  EXPECT_EQ(form_->initialized, 1);
  EXPECT_TRUE(form_->translate->Enabled());
  EXPECT_TRUE(form_->basque->Value());
  EXPECT_FALSE(form_->spanish->Value());
  EXPECT_EQ(form_->Caption(), u"Sample");
  EXPECT_NE(form_->word->hWnd(), old_handle);
  EXPECT_EQ(desktop_.find_control(form_->word->hWnd()), &*form_->word);
}

TEST_F(FormTest, ShowingRaisesResizeThenTheFirstFocusThenPaintAndCentresTheWindow) {
  form_->Show();
  EXPECT_THAT(form_->log, ElementsAre("Resize", "tabs_GotFocus", "Paint"));
  EXPECT_EQ(form_->ActiveControl(), &*form_->tabs);
  // The form is centred: (1024*15 - 7395) / 2 = 3982 across and (768*15 - 6300) / 2 = 2610 down,
  // in integer division.
  EXPECT_EQ(form_->Left(), (1024 * 15 - 7395) / 2);
  EXPECT_EQ(form_->Top(), (768 * 15 - 6300) / 2);
  form_->log.clear();
  form_->Show();  // already shown: nothing happens
  EXPECT_THAT(form_->log, IsEmpty());
}

// Minimizing gives Resize, and an uncover while minimized paints nothing. Restoring gives Resize
// and Paint, and an uncover then gives Paint. The hidden repaint adds nothing, and the minimized
// showing brings a last Resize with no Paint.
TEST_F(FormTest, PaintComesWhenTheWindowIsShownRestoredOrUncoveredAndNeverMinimized) {
  show();
  ASSERT_TRUE(User::minimize(*form_));
  EXPECT_EQ(form_->window_state(), WindowState::kMinimized);
  EXPECT_TRUE(User::uncover(*form_));
  ASSERT_TRUE(User::restore(*form_));
  ASSERT_TRUE(User::uncover(*form_));
  form_->Hide();
  form_->repaint();
  form_->SetWindowState(WindowState::kMinimized);
  form_->Show();  // shown again minimized: no paint
  EXPECT_THAT(form_->log, ElementsAre("Resize", "Resize", "Paint", "Paint", "Resize"));
}

// After a user close unloads the form, further user actions report false.
TEST_F(FormTest, AUserResizeRaisesResizeAndAnUnloadedFormTakesNoAction) {
  show();
  ASSERT_TRUE(User::resize(*form_, 9000, 7000));
  EXPECT_EQ(form_->ScaleWidth(), 9000);
  EXPECT_THAT(form_->log, ElementsAre("Resize"));
  ASSERT_TRUE(User::close(*form_));
  EXPECT_FALSE(form_->Loaded());
  EXPECT_FALSE(User::minimize(*form_));
  EXPECT_FALSE(User::close(*form_));
}

// Enter clicks the default button without moving the focus. Once the button is disabled, Enter
// reaches the word box as KeyPress 13 and leaves its text empty. Escape clicks the cancel button,
// whose handler unloads the form.
TEST_F(FormTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  show();
  User::choose(*form_->tabs, 1);
  ASSERT_TRUE(User::focus(*form_->word));
  form_->log.clear();
  ASSERT_TRUE(User::press_enter(*form_));
  EXPECT_THAT(form_->log, ElementsAre("translate_Click"));
  EXPECT_EQ(form_->ActiveControl(), &*form_->word);  // the focus stays where it was

  // A disabled default button lets Enter reach the focused control as a key.
  form_->translate->SetEnabled(false);
  form_->log.clear();
  ASSERT_TRUE(User::press_enter(*form_));
  EXPECT_THAT(form_->log, ElementsAre("word_KeyPress 13"));
  EXPECT_EQ(form_->word->Text(), u"");

  form_->log.clear();
  ASSERT_TRUE(User::press_escape(*form_));
  EXPECT_THAT(form_->log, ElementsAre("close_Click"));  // unloading raises no LostFocus
  EXPECT_FALSE(form_->Loaded());
}

// A focused button takes Enter itself instead of the default button.
TEST_F(FormTest, EnterOnAFocusedButtonClicksThatButton) {
  show();
  ASSERT_TRUE(User::focus(*form_->next_word));
  form_->log.clear();
  ASSERT_TRUE(User::press_enter(*form_));
  EXPECT_THAT(form_->log, ElementsAre("next_word_Click"));
}

// Access keys match either case: 'N' selects "Ko&ntsultatu" and 'h' matches "&Hitza:". A label's
// key focuses the next control in tab order, and a button's key focuses and clicks it. A key with
// no match, or whose label is on the hidden tab, returns false and logs nothing.
TEST_F(FormTest, AccessKeysActOnTabsButtonsAndMoveTheFocusPastALabel) {
  show();
  ASSERT_TRUE(User::press_access_key(*form_, u'N'));  // "Ko&ntsultatu"
  EXPECT_EQ(form_->tabs->Tab(), 1);
  EXPECT_THAT(form_->log, ElementsAre("tabs_Click 0->1"));

  form_->log.clear();
  ASSERT_TRUE(User::press_access_key(*form_, u'h'));  // "&Hitza:" to the word box
  EXPECT_EQ(form_->ActiveControl(), &*form_->word);
  ASSERT_TRUE(User::press_access_key(*form_, u'l'));  // "&Lema:" to the lemma list
  EXPECT_EQ(form_->ActiveControl(), &*form_->lemmas);
  ASSERT_TRUE(User::press_access_key(*form_, u'z'));  // "It&zuli"
  EXPECT_EQ(form_->ActiveControl(), &*form_->translate);
  EXPECT_THAT(form_->log, ElementsAre("word_GotFocus", "word_LostFocus", "translate_Click"));

  EXPECT_FALSE(User::press_access_key(*form_, u'q'));
  // "&Hitza:" stands on the tab that is not selected now.
  User::choose(*form_->tabs, 0);
  form_->log.clear();
  EXPECT_FALSE(User::press_access_key(*form_, u'h'));
  EXPECT_THAT(form_->log, IsEmpty());
}

// Six presses from the tab strip visit only controls that are shown and enabled. The seventh wraps
// around to the tab strip, and a backwards press returns to the last control.
TEST_F(FormTest, TabMovesTheFocusInTabOrderOverWhatTheUserCannotReach) {
  show();
  std::vector<std::u16string> visited;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(User::press_tab(*form_));
    visited.push_back(form_->ActiveControl()->Name());
  }
  // Tab 0 is selected: the word box, the options and the translate button are not shown.
  EXPECT_THAT(visited,
              ElementsAre(u"next_word", u"sentence", u"lemmas", u"lines", u"close", u"loose"));
  ASSERT_TRUE(User::press_tab(*form_));
  EXPECT_EQ(form_->ActiveControl(), &*form_->tabs);
  ASSERT_TRUE(User::press_tab(*form_, true));
  EXPECT_EQ(form_->ActiveControl(), &*form_->loose);
}

// Disabling the focused control leaves no active control and raises LostFocus. Choosing a tab
// focuses the tab strip first, so the focus leaves the word box before its tab is hidden.
TEST_F(FormTest, AControlThatCannotHoldTheFocusAnyMoreLosesIt) {
  show();
  User::choose(*form_->tabs, 1);
  User::focus(*form_->word);
  form_->log.clear();
  form_->word->SetEnabled(false);
  EXPECT_EQ(form_->ActiveControl(), nullptr);
  EXPECT_THAT(form_->log, ElementsAre("word_LostFocus"));
  form_->word->SetEnabled(true);
  User::focus(*form_->word);
  User::choose(*form_->tabs, 0);  // the tab strip takes the focus first
  EXPECT_EQ(form_->ActiveControl(), &*form_->tabs);
}

// SetFocus fails on a form not shown, on a control on the hidden tab, on a label and on a disabled
// button. It succeeds on a shown, enabled rich text box.
TEST_F(FormTest, SetFocusOnAControlTheUserCannotReachIsAnError) {
  EXPECT_THAT([&] { form_->next_word->SetFocus(); }, RaisesRuntimeError(kInvalidProcedureCall));
  show();
  EXPECT_THAT([&] { form_->word->SetFocus(); }, RaisesRuntimeError(kInvalidProcedureCall));
  EXPECT_THAT([&] { form_->word_label->SetFocus(); }, RaisesRuntimeError(kInvalidProcedureCall));
  form_->next_word->SetEnabled(false);
  EXPECT_THAT([&] { form_->next_word->SetFocus(); }, RaisesRuntimeError(kInvalidProcedureCall));
  form_->sentence->SetFocus();
  EXPECT_TRUE(form_->sentence->has_focus());
}

// Selecting an option clears only the others in its own container. Clicking the selected one
// raises no Click. A SetValue by program raises Click as a user click does.
TEST_F(FormTest, OptionButtonsAreGroupedByTheirContainer) {
  show();
  User::choose(*form_->tabs, 1);
  form_->log.clear();
  ASSERT_TRUE(User::click(*form_->spanish));
  EXPECT_TRUE(form_->spanish->Value());
  EXPECT_FALSE(form_->basque->Value());
  ASSERT_TRUE(User::click(*form_->loose));  // another container: the frame's group stays
  EXPECT_TRUE(form_->spanish->Value());
  EXPECT_TRUE(form_->loose->Value());
  ASSERT_TRUE(User::click(*form_->spanish));  // selected already: no Click
  form_->basque->SetValue(true);              // by program: Click too
  EXPECT_FALSE(form_->spanish->Value());
  EXPECT_THAT(form_->log, ElementsAre("spanish_Click", "basque_Click"));
}

// The close handler unloads the form during its own click. Showing it again repeats the
// first-showing events.
TEST_F(FormTest, UnloadingInsideAClickHandlerIsSafe) {
  show();
  ASSERT_TRUE(User::click(*form_->close));
  EXPECT_FALSE(form_->Loaded());
  EXPECT_THAT(form_->log, ElementsAre("close_Click"));
  // Shown again: design time, a first showing again.
  form_->log.clear();
  form_->Show();
  EXPECT_THAT(form_->log, ElementsAre("Resize", "tabs_GotFocus", "Paint"));
}

// Each refused action returns false and logs nothing, whether the form is hidden, the control is
// on the hidden tab or disabled, the item index does not exist, or the control takes no typing.
TEST_F(FormTest, UserActionsOnHiddenOrDisabledControlsDoNothing) {
  EXPECT_FALSE(User::click(*form_->next_word));  // the form is not shown
  show();
  EXPECT_FALSE(User::click(*form_->translate));  // on the tab that is not selected
  form_->next_word->SetEnabled(false);
  EXPECT_FALSE(User::click(*form_->next_word));
  EXPECT_FALSE(User::choose(*form_->lemmas, 0));  // no such item
  EXPECT_FALSE(User::type(*form_->lines, u"x"));  // a list takes no typing
  EXPECT_THAT(form_->log, IsEmpty());
}

// Both kinds of list are checked. The GotFocus handler empties the list before the choice applies,
// so the choice still reports true but leaves ListIndex at -1.
TEST_F(FormTest, AChoiceWhoseGotFocusEmptiesTheListSelectsNothing) {
  show();
  for (ListControl* list :
       {static_cast<ListControl*>(&*form_->lemmas), static_cast<ListControl*>(&*form_->lines)}) {
    SCOPED_TRACE(to_utf8(list->Name()));
    list->AddItem(u"etxe");
    list->AddItem(u"etxea");
    list->on_got_focus = [list] { list->Clear(); };
    EXPECT_TRUE(User::choose(*list, 1));
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->ListIndex(), -1);
  }
}

// The hourglass constant reads back as 11. Pointer 3 and window state 7 are both rejected with
// kInvalidPropertyValue.
TEST_F(FormTest, MousePointerAndWindowStateTakeOnlyThePlatformsValues) {
  form_->SetMousePointer(kPointerHourglass);
  EXPECT_EQ(form_->MousePointer(), 11);
  EXPECT_THAT([&] { form_->SetMousePointer(3); }, RaisesRuntimeError(kInvalidPropertyValue));
  EXPECT_THAT([&] { form_->SetWindowState(static_cast<WindowState>(7)); },
              RaisesRuntimeError(kInvalidPropertyValue));
}

// The observer registers itself on each form as that form is loaded. Changes are logged as the
// integer value of Change.
class CountingObserver : public DesktopObserver, public FormObserver {
 public:
  void form_loaded(Form& form) override {
    events.push_back("loaded");
    form.add_observer(this);
  }
  void form_unloading(Form&) override { events.push_back("unloading"); }
  void form_changed(Form&, Change change) override {
    events.push_back("form " + std::to_string(static_cast<int>(change)));
  }
  void control_changed(Control& control, Change change) override {
    events.push_back(to_utf8(control.Name()) + " " + std::to_string(static_cast<int>(change)));
  }
  std::vector<std::string> events;
};

// Repeating an equal text sends no news. After Unload the form no longer reports to this observer,
// so the last caption change is missing.
TEST_F(FormTest, AViewIsToldOfLoadingEveryChangeAndUnloading) {
  CountingObserver view;
  desktop_.set_observer(&view);
  form_->Load();
  form_->word->SetText(u"a");
  form_->word->SetText(u"a");  // unchanged: no news
  form_->SetCaption(u"New");
  form_->Unload();
  form_->SetCaption(u"Not loaded");  // detached at unload
  EXPECT_THAT(
      view.events,
      ElementsAre("loaded", "word " + std::to_string(static_cast<int>(Change::kText)),
                  "form " + std::to_string(static_cast<int>(Change::kCaption)), "unloading"));
  desktop_.set_observer(nullptr);
}

// With the measurer, 'i' is 40 and each other character 100, so "iii  " is 3*40 + 2*100 = 320.
// Without a measurer, "ab" measures 180.
TEST_F(FormTest, TextWidthMeasuresInTheFormsFontThroughTheDesktopsMeasurer) {
  FixedWidthMeasurer measurer(100);
  measurer.set_width(u'i', 40);
  desktop_.set_measurer(&measurer);
  EXPECT_EQ(form_->TextWidth(u"iii  "), 320);
  desktop_.set_measurer(nullptr);
  EXPECT_EQ(form_->TextWidth(u"ab"), 180);
}

}  // namespace
}  // namespace platform::forms
