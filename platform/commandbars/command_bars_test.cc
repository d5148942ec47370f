// Tests of the command bars: bars, controls, popups, deletion and actions.
#include "platform/commandbars/command_bars.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/commandbars/host_errors.h"
#include "platform/errors/runtime_error_matchers.h"

namespace platform::commandbars {
namespace {

// Each test gets its own fresh CommandBars collection, so bars, focus and action runners set in
// one test never reach another.
class CommandBarsTest : public ::testing::Test {
 protected:
  // Adds a temporary popup at the end of `controls` and captions it; because the type is
  // kControlPopup, AsPopup gives the popup and not nullptr.
  std::shared_ptr<CommandBarPopup> AddPopup(CommandBarControls& controls, const Text& caption) {
    auto popup = controls.Add(kControlPopup, true)->AsPopup();
    popup->SetCaption(caption);
    return popup;
  }

  CommandBars bars_;
};

TEST_F(CommandBarsTest, BarsAreFoundByNameOrRaiseFive) {
  bars_.Add(u"Trobisk ZA/NO Hiztegia");
  EXPECT_EQ(bars_.Item(u"Trobisk ZA/NO Hiztegia")->Name(), u"Trobisk ZA/NO Hiztegia");
  // Names are compared exactly, so the same name in lower case is not found and raises 5 like a
  // missing bar.
  EXPECT_THAT([&] { bars_.Item(u"trobisk za/no hiztegia"); },
              RaisesRuntimeError(host::kInvalidArgument));
  // A second bar of an existing name is refused rather than replacing the first.
  EXPECT_THAT([&] { bars_.Add(u"Trobisk ZA/NO Hiztegia"); },
              RaisesRuntimeError(host::kInvalidArgument));
  bars_.Delete(u"Trobisk ZA/NO Hiztegia");
  EXPECT_THAT([&] { bars_.Item(u"Trobisk ZA/NO Hiztegia"); },
              RaisesRuntimeError(host::kInvalidArgument));
  // Delete frees the name and leaves the collection empty, so Count drops from 1 to 0.
  EXPECT_EQ(bars_.Count(), 0);
}

TEST_F(CommandBarsTest, ControlsAreAddedAtTheEndAndFoundByCaption) {
  auto controls = bars_.Add(u"Bar")->Controls();
  auto button = controls->Add(kControlButton, true);
  button->SetCaption(u"Bat");
  button->SetFaceId(463);
  button->SetBeginGroup(true);
  // The popup goes after the button, which is why Item(2) below is the popup and Item(1) the
  // button.
  AddPopup(*controls, u"Bi");
  EXPECT_EQ(controls->Count(), 2);
  EXPECT_EQ(controls->Item(2)->Caption(), u"Bi");
  EXPECT_EQ(controls->Item(u"Bat"), button);
  EXPECT_EQ(button->Type(), kControlButton);
  EXPECT_EQ(button->FaceId(), 463);
  EXPECT_TRUE(button->BeginGroup());
  EXPECT_TRUE(button->Temporary());
  EXPECT_EQ(button->AsPopup(), nullptr);
  EXPECT_NE(controls->Item(2)->AsPopup(), nullptr);
  // Each call is refused with 5: no control has the caption "Hiru", index 3 is past a count of 2,
  // index 0 is before the first index of 1, and type 2 is neither kControlButton (1) nor
  // kControlPopup (10).
  for (const auto& bad : std::vector<std::function<void()>>{
           [&] { controls->Item(u"Hiru"); },
           [&] { controls->Item(3); },
           [&] { controls->Item(0); },
           [&] { controls->Add(2, true); },
       }) {
    EXPECT_THAT(bad, RaisesRuntimeError(host::kInvalidArgument));
  }
}

TEST_F(CommandBarsTest, FindControlLooksAmongTheBarsOwnControlsOnly) {
  auto bar = bars_.Add(u"Bar");
  auto popup = AddPopup(*bar->Controls(), u"Kontsulta ZA/N&O");
  popup->SetTag(u"Kontsulta");
  auto inner = AddPopup(*popup->Controls(), u"etxe (iz.)");
  inner->SetTag(u"iz./etxe");
  EXPECT_EQ(bar->FindControl(u"Kontsulta"), popup);
  // The inner popup sits in the popup's controls, not the bar's own, and FindControl does not
  // descend, so it is not found from the bar.
  EXPECT_EQ(bar->FindControl(u"iz./etxe"), nullptr);  // not recursive
  EXPECT_EQ(popup->CommandBar()->FindControl(u"iz./etxe"), inner);
  // The popup's bar and the popup share one controls collection, so a control added through either
  // is seen through both.
  EXPECT_EQ(popup->CommandBar()->Controls(), popup->Controls());
}

TEST_F(CommandBarsTest, DeletingAPopupDeletesThreeLevelsUnderIt) {
  auto bar = bars_.Add(u"Bar");
  auto outer = AddPopup(*bar->Controls(), u"outer");
  auto middle = AddPopup(*outer->Controls(), u"middle");
  auto inner = AddPopup(*middle->Controls(), u"inner");
  auto button = inner->Controls()->Add(kControlButton, true);
  auto sibling = bar->Controls()->Add(kControlButton, true);
  // Kept so the test can show that a collection under a deleted popup is gone too, even while a
  // reference to it survives.
  auto middle_controls = middle->Controls();
  // The focus is put on the deepest control, so FocusedControl has to notice a deletion three
  // levels above it.
  button->SetFocus();

  outer->Delete();
  EXPECT_EQ(bar->Controls()->Count(), 1);
  EXPECT_EQ(bar->Controls()->Item(1), sibling);
  for (const auto& gone : {std::static_pointer_cast<CommandBarControl>(outer),
                           std::static_pointer_cast<CommandBarControl>(middle),
                           std::static_pointer_cast<CommandBarControl>(inner), button}) {
    EXPECT_TRUE(gone->IsDeleted());
    EXPECT_THAT([&] { gone->Caption(); }, RaisesRuntimeError(host::kObjectGone));
  }
  EXPECT_THAT([&] { middle_controls->Count(); }, RaisesRuntimeError(host::kObjectGone));
  EXPECT_EQ(bars_.FocusedControl(), nullptr);
  // A second Delete of the same control raises kObjectGone instead of doing nothing.
  EXPECT_THAT([&] { outer->Delete(); }, RaisesRuntimeError(host::kObjectGone));
}

TEST_F(CommandBarsTest, AControlHeldOnlyByItsListCanDeleteItself) {
  auto bar = bars_.Add(u"Bar");
  AddPopup(*bar->Controls(), u"only the list holds it");
  // A raw pointer is taken so that the list's own reference is the only one; Delete has to finish
  // even after its removal from the list drops that reference.
  CommandBarControl* control = bar->Controls()->Item(1).get();
  control->Delete();  // no reference of the caller's keeps it alive
  EXPECT_EQ(bar->Controls()->Count(), 0);
}

// Enumerate returns a copy of the list, so deleting a control while walking it neither skips nor
// repeats any of the four controls.
TEST_F(CommandBarsTest, EnumerationIsASnapshotSoEmptyingWhileWalkingIsSafe) {
  auto popup = AddPopup(*bars_.Add(u"Bar")->Controls(), u"Kontsulta");
  for (int i = 0; i < 3; ++i) {
    auto lemma = AddPopup(*popup->Controls(), u"lemma");
    lemma->Controls()->Add(kControlButton, true);
  }
  popup->Controls()->Add(kControlButton, true);
  // The add-in's emptying: for each control, the controls of its popups first.
  for (const auto& outer : popup->Controls()->Enumerate()) {
    if (auto outer_popup = outer->AsPopup()) {
      // Each lemma's button is deleted before the lemma itself, as the add-in empties a popup.
      for (const auto& inner : outer_popup->Controls()->Enumerate()) inner->Delete();
    }
    outer->Delete();
  }
  EXPECT_EQ(popup->Controls()->Count(), 0);
  // Emptying a popup's controls leaves the popup itself alive.
  EXPECT_FALSE(popup->IsDeleted());
}

TEST_F(CommandBarsTest, ExecuteRunsTheActionMacro) {
  std::vector<Text> run;
  // The runner records each macro name, so the test can check both which macros ran and in what
  // order.
  bars_.SetActionRunner([&](const Text& macro) { run.push_back(macro); });
  auto controls = bars_.Add(u"Bar")->Controls();
  auto popup = AddPopup(*controls, u"Kontsulta");
  popup->SetOnAction(u"Kontsulta_Eguneratu");
  auto nested = popup->Controls()->Add(kControlButton, true);
  nested->SetOnAction(u"Barrukoa");
  auto silent = controls->Add(kControlButton, true);
  popup->Execute();
  nested->Execute();
  // An empty OnAction runs nothing, so run ends with just the two names, popup first.
  silent->Execute();  // no action: nothing runs
  EXPECT_EQ(run, (std::vector<Text>{u"Kontsulta_Eguneratu", u"Barrukoa"}));
}

TEST_F(CommandBarsTest, RemovingAnOriginTakesItsBarsAndControls) {
  auto menu = bars_.Add(u"Menu Bar");
  menu->Controls()->Add(kControlPopup, false)->SetCaption(u"&File");
  auto added = menu->Controls()->Add(kControlPopup, false);
  added->SetOrigin(u"/t/a.dot");
  bars_.Add(u"Own")->SetOrigin(u"/t/a.dot");
  // The bar "Own" and the popup marked with the origin go; "Menu Bar" and its "&File" popup, which
  // have no origin, stay, leaving one bar with one control.
  bars_.RemoveOrigin(u"/t/a.dot");
  EXPECT_EQ(bars_.Count(), 1);
  EXPECT_EQ(menu->Controls()->Count(), 1);
  EXPECT_TRUE(added->IsDeleted());
}

}  // namespace
}  // namespace platform::commandbars
