// Tests of the controls that hold text and items: text box, combo boxes, list box and rich
// text box, with the platform's event order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/errors/runtime_error_matchers.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/tests/sample_form.h"
#include "platform/forms/user_actions.h"

namespace platform::forms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextAndListTest : public testing::Test {
 protected:
  // The log is cleared after Show, so each test sees only the events it causes itself.
  TextAndListTest() : previous_(set_current_desktop(&desktop_)) {
    form_->Show();
    form_->log.clear();
  }
  ~TextAndListTest() override { set_current_desktop(previous_); }

  Desktop desktop_;
  Desktop* previous_;
  // Declared after `desktop_` and `previous_`, the form is built once its desktop is current.
  std::unique_ptr<SampleForm> form_ = std::make_unique<SampleForm>();
};

// 'a' (97) gives KeyPress and Change "a". '#' (35) is cancelled by the form's handler, so no
// Change follows. 'b' gives "ab". Backspace (8) selects the 'b' before the caret and deletes it,
// back to "a". GotFocus comes first because typing focuses the box.
TEST_F(TextAndListTest, TypingRaisesKeyPressThenChangeAndAHandlerCanCancelAKey) {
  User::choose(*form_->tabs, 1);
  form_->log.clear();
  ASSERT_TRUE(User::type(*form_->word, u"a#b\b"));
  EXPECT_EQ(form_->word->Text(), u"a");
  EXPECT_THAT(form_->log, ElementsAre("word_GotFocus", "word_KeyPress 97", "word_Change a",
                                      "word_KeyPress 35", "word_KeyPress 98", "word_Change ab",
                                      "word_KeyPress 8", "word_Change a"));
  form_->log.clear();
  // SetText raises Change only when the new text differs, so "a" over "a" is silent while "" logs
  // Change with empty text.
  form_->word->SetText(u"a");  // the same text: no Change
  form_->word->SetText(u"");
  EXPECT_THAT(form_->log, ElementsAre("word_Change "));
}

// The word box logs no KeyPress 13 here: Enter reaches only the default button, and `translate`
// logs its Click after the typed 'x'.
TEST_F(TextAndListTest, EnterTypedIntoTheWordBoxClicksTheDefaultButton) {
  User::choose(*form_->tabs, 1);
  form_->log.clear();
  ASSERT_TRUE(User::type(*form_->word, u"x\r"));
  EXPECT_THAT(form_->log, ElementsAre("word_GotFocus", "word_KeyPress 120", "word_Change x",
                                      "translate_Click"));
}

// A program's SetListIndex raises Click inside the call, before "after" is pushed. The same index
// again raises nothing. SetText of a listed item selects it and clicks, and index -1 empties the
// text without a Click.
TEST_F(TextAndListTest, AProgramSelectionRaisesClickBeforeTheStatementCompletes) {
  form_->lemmas->AddItem(u"etxe");
  form_->lemmas->AddItem(u"etxea");
  std::vector<std::string> seen;
  form_->lemmas->on_click = [&] {
    seen.push_back("Click " + std::to_string(form_->lemmas->ListIndex()) + " " +
                   to_utf8(form_->lemmas->Text()));
  };
  form_->lemmas->SetListIndex(1);
  seen.push_back("after");
  form_->lemmas->SetListIndex(1);  // no change: no Click
  form_->lemmas->SetText(u"etxe");
  form_->lemmas->SetListIndex(-1);
  EXPECT_THAT(seen, ElementsAre("Click 1 etxea", "after", "Click 0 etxe"));
  EXPECT_EQ(form_->lemmas->Text(), u"");
  EXPECT_THAT([&] { form_->lemmas->SetText(u"other"); }, RaisesRuntimeError(kTextReadOnly));
  EXPECT_THAT(form_->log, IsEmpty());  // never a Change
}

// Inserting "a" before the selected "b" moves the selection to 1, and removing item 0 moves it
// back. Clear leaves -1. None of these raise Click: only the first SetListIndex is logged.
TEST_F(TextAndListTest, ClearAndAddItemRaiseNothingAndKeepTheSelectionOnItsItem) {
  auto& list = *form_->lines;
  list.AddItem(u"b");
  list.SetListIndex(0);
  list.AddItem(u"a", 0);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.Text(), u"b");
  list.RemoveItem(0);
  EXPECT_EQ(list.ListIndex(), 0);
  list.Clear();
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_THAT(form_->log, ElementsAre("lines_Click 0"));
}

TEST_F(TextAndListTest, MembersOutOfTheirRangeRaiseThePlatformsErrors) {
  form_->lines->AddItem(u"only");
  form_->lemmas->AddItem(u"only");
  struct Case {
    const char* what;
    std::function<void()> step;
    int32_t number;
  };
  // Item reads out of range raise kInvalidPropertyArrayIndex, but a bad ListIndex raises
  // kInvalidPropertyValue. AddItem and RemoveItem past the end raise kInvalidProcedureCall.
  const Case cases[] = {
      {"list item past the end", [&] { form_->lines->List(1); }, kInvalidPropertyArrayIndex},
      {"negative list item", [&] { form_->lemmas->List(-1); }, kInvalidPropertyArrayIndex},
      {"list index past the end", [&] { form_->lines->SetListIndex(1); }, kInvalidPropertyValue},
      {"list index below -1", [&] { form_->lemmas->SetListIndex(-2); }, kInvalidPropertyValue},
      {"item added past the end", [&] { form_->lines->AddItem(u"x", 2); }, kInvalidProcedureCall},
      {"item removed past the end", [&] { form_->lemmas->RemoveItem(1); }, kInvalidProcedureCall},
      {"negative SelStart", [&] { form_->sentence->SetSelStart(-1); }, kInvalidPropertyValue},
      {"negative SelLength", [&] { form_->word->SetSelLength(-1); }, kInvalidPropertyValue},
      {"tab past the end", [&] { form_->tabs->SetTab(2); }, kInvalidPropertyArrayIndex},
      {"negative width", [&] { form_->word->SetWidth(-1); }, kInvalidPropertyValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THAT(c.step, RaisesRuntimeError(c.number));
  }
  // The failed calls changed nothing: one item is left and it is still unselected.
  EXPECT_EQ(form_->lines->ListCount(), 1);
  EXPECT_EQ(form_->lines->ListIndex(), -1);
}

// choose() focuses the list first. Its GotFocus handler selects item 0 (Click 0), then the user's
// choice gives Click 1. Double-clicking the chosen item still raises Click before DblClick.
TEST_F(TextAndListTest, FocusIntoAListWhoseGotFocusSelectsRaisesClickInsideIt) {
  form_->lines->AddItem(u"first");
  form_->lines->AddItem(u"second");
  ASSERT_TRUE(User::choose(*form_->lines, 1));
  EXPECT_THAT(form_->log, ElementsAre("lines_GotFocus", "lines_Click 0", "lines_Click 1"));
  form_->log.clear();
  ASSERT_TRUE(User::double_click(*form_->lines, 1));  // chosen again: Click, then DblClick
  EXPECT_THAT(form_->log, ElementsAre("lines_Click 1", "lines_DblClick"));
}

// In a drop-down combo typing 'h' raises KeyPress and Change, and Enter raises KeyPress 13 with no
// edit. Choosing item 0 raises only Click, with the item's text already in place.
TEST_F(TextAndListTest, ADropDownComboRaisesChangeForTypingButNotForChoosing) {
  auto& combo = *form_->lemmas;
  combo.SetStyle(ComboStyle::kDropDownCombo);
  combo.AddItem(u"http://a");
  std::vector<std::string> seen;
  combo.on_change = [&] { seen.push_back("Change " + to_utf8(combo.Text())); };
  combo.on_key_press = [&](int16_t& key) { seen.push_back("KeyPress " + std::to_string(key)); };
  combo.on_click = [&] { seen.push_back("Click " + to_utf8(combo.Text())); };
  ASSERT_TRUE(User::type(combo, u"h\r"));
  ASSERT_TRUE(User::choose(combo, 0));
  EXPECT_THAT(seen, ElementsAre("KeyPress 104", "Change h", "KeyPress 13", "Click http://a"));
}

// SetText logs only sentence_Change. Each change of SelStart or SelLength logs SelChange; format
// setters log nothing, and SetSelLength(0) at 0+0 changes nothing and logs nothing.
TEST_F(TextAndListTest, ProgramChangesOfTheRichTextSelectionRaiseSelChangeEachTime) {
  auto& box = *form_->sentence;
  box.SetText(u"Etxe zuria da.");
  box.SetSelStart(5);
  box.SetSelLength(6);
  box.SetSelColor(0xFF0000);
  box.SetSelBold(true);
  box.SetSelStart(0);
  box.SetSelLength(0);  // unchanged: nothing
  EXPECT_THAT(form_->log,
              ElementsAre("sentence_Change", "SelChange 5+0", "SelChange 5+6", "SelChange 0+0"));
  // Colour 0xFF0000 and bold cover 5..11 ("zuria "), leaving plain runs 0..5 and 11..14 of the
  // 14-character text.
  EXPECT_THAT(box.runs(),
              ElementsAre(FormatRun{0, 5, {0, false}}, FormatRun{5, 6, {0xFF0000, true}},
                          FormatRun{11, 3, {0, false}}));
  box.SetSelStart(5);
  box.SetSelLength(8);
  // Selection 5+8 spans formatted and plain text, so SelColor has no single value and gives
  // nullopt.
  EXPECT_EQ(box.SelColor(), std::nullopt);  // mixed
  EXPECT_EQ(box.SelText(), u"zuria da");
  box.SetSelLength(6);
  EXPECT_EQ(box.SelColor(), 0xFF0000u);
  EXPECT_EQ(box.SelBold(), true);
  // The text has 14 characters, so a start of 100 is clamped to 14.
  box.SetSelStart(100);  // past the end: the end
  EXPECT_EQ(box.SelStart(), 14);
}

// "etxe  " (0+6) carries colour 0xFF0000. The 5 characters of "casa " take that colour, giving
// "casa zuria" with runs 0..5 coloured and 5..10 plain, and the caret moves to 0+5=5.
TEST_F(TextAndListTest, SelTextTakesTheFormatOfWhatItReplacesAndLeavesTheCaretAfterIt) {
  auto& box = *form_->sentence;
  box.SetText(u"etxe  zuria");
  box.SetSelStart(0);
  box.SetSelLength(6);
  box.SetSelColor(0xFF0000);
  form_->log.clear();
  box.SetSelText(u"casa ");
  EXPECT_EQ(box.Text(), u"casa zuria");
  EXPECT_EQ(box.SelStart(), 5);
  EXPECT_THAT(form_->log, ElementsAre("sentence_Change", "SelChange 5+0"));
  EXPECT_THAT(box.runs(),
              ElementsAre(FormatRun{0, 5, {0xFF0000, false}}, FormatRun{5, 5, {0, false}}));
  box.SetText(u"new");  // plain again
  EXPECT_THAT(box.runs(), ElementsAre(FormatRun{0, 3, {0, false}}));
}

// The text has 16 characters. A double-click logs DblClick, then SelChange to the caret, clamped
// to 16, then SelChange to the word. Trailing spaces join the word, while the comma with its space
// is a word of its own.
TEST_F(TextAndListTest, ADoubleClickOnAWordRaisesDblClickThenSelChangeToTheCaretThenToTheWord) {
  auto& box = *form_->sentence;
  box.SetText(u"Etxe  zuria, da.");
  form_->log.clear();
  struct Case {
    int32_t where;
    const char* word;  // the selection's SelStart+SelLength
  };
  const Case cases[] = {
      {2, "SelChange 0+6"},    // a word with its two trailing spaces
      {8, "SelChange 6+5"},    // a word before a comma
      {11, "SelChange 11+2"},  // the comma and its space
      {16, "SelChange 15+1"},  // past the end: the last character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    form_->log.clear();
    ASSERT_TRUE(User::double_click(box, c.where));
    EXPECT_THAT(form_->log,
                ElementsAre("DblClick", "SelChange " + std::to_string(std::min(c.where, 16)) + "+0",
                            c.word));
  }
}

TEST_F(TextAndListTest, AMouseSelectionRaisesOneSelChange) {
  form_->sentence->SetText(u"abc");
  // The end 9 is clamped to the 3 characters, giving 1+2 in a single SelChange. sentence_Change
  // comes from SetText, because the log was not cleared.
  ASSERT_TRUE(User::select_text(*form_->sentence, 1, 9));
  EXPECT_THAT(form_->log, ElementsAre("sentence_Change", "SelChange 1+2"));
}

}  // namespace
}  // namespace platform::forms
