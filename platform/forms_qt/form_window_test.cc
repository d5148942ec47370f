// Tests of the form windows on Qt's offscreen platform: the layout at the twips places, the
// view following the model, and real input events (QTest's mouse and keys) reaching the model
// as the platform's events, in the platform's order.
#include "platform/forms_qt/form_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/forms/tests/sample_form.h"
#include "platform/forms/user32.h"
#include "platform/forms/user_actions.h"
#include "platform/forms_qt/interactive.h"
#include "platform/forms_qt/list_box_widget.h"
#include "platform/forms_qt/qt_display.h"
#include "platform/forms_qt/screenshot.h"
#include "platform/forms_qt/tab_strip_widget.h"
#include "platform/msgbox/message_box.h"

namespace platform::forms_qt {
namespace {

using forms::SampleForm;
using testing::ElementsAre;

// Each test gets its own desktop made current, a Qt display over it and a fresh sample form. The
// destructor body restores the previous desktop before the members are destroyed, in reverse
// order: form_ first, then display_, then desktop_.
class FormWindowTest : public testing::Test {
 protected:
  // desktop_ is declared first, so it is constructed before this initializer hands its address to
  // set_current_desktop; previous_ keeps the desktop to restore.
  FormWindowTest() : previous_(forms::set_current_desktop(&desktop_)) {}
  ~FormWindowTest() override { forms::set_current_desktop(previous_); }

  // Shows the form, waits for its window and forgets the events of showing it.
  FormWindow& show() {
    // Show loads and shows the form through the model; the display is then expected to hold a
    // window for it, which window_of looks up.
    form_->Show();
    FormWindow* window = display_.window_of(*form_);
    EXPECT_NE(window, nullptr);
    // Waits until the offscreen platform has exposed the window, so geometry, visibility and focus
    // are settled before any test reads them.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    form_->log.clear();
    return *window;
  }
  // Casts the control's widget to the Qt class a test expects; a wrong class, or a control without
  // a widget, gives nullptr.
  template <class W>
  W* widget(const forms::Control& control) {
    return dynamic_cast<W*>(display_.window_of(*form_)->widget_of(control));
  }

  forms::Desktop desktop_;
  forms::Desktop* previous_;
  // Built after desktop_, whose reference it takes.
  QtDisplay display_{desktop_};
  // Made last, once the desktop is current and the display exists, so the form is created under
  // both.
  std::unique_ptr<SampleForm> form_ = std::make_unique<SampleForm>();
};

TEST_F(FormWindowTest, EveryControlStandsAtItsTwipsPlaceInAWindowOfTheClientSize) {
  FormWindow& window = show();
  // At 15 twips to a pixel, 7395 / 15 = 493 and 6300 / 15 = 420.
  EXPECT_EQ(window.client()->size(), QSize(493, 420));  // 7395 x 6300 twips
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Sample"));
  struct Case {
    const forms::Control* control;
    QRect place;  // in pixels, relative to the container's widget
  };
  // Each place is relative to the parent widget: the tab strip for controls on it, the frame for
  // its option buttons, the client area for the rest.
  const Case cases[] = {
      {&*form_->tabs, {8, 16, 473, 164}},
      {&*form_->sentence, {136, 40, 313, 97}},  // on the tab strip, relative to it
      {&*form_->word, {16, 80, 113, 19}},
      {&*form_->direction, {152, 48, 177, 89}},
      {&*form_->spanish, {16, 56, 17, 17}},  // in the frame, relative to it
      {&*form_->translate, {368, 72, 89, 25}},
      {&*form_->lemmas, {16, 208, 121, 21}},
      {&*form_->lines, {152, 208, 216, 173}},
      {&*form_->close, {384, 288, 89, 25}},
  };
  // The control's name is streamed so that a failing case says which control stood in the wrong
  // place.
  for (const Case& c : cases) {
    QWidget* shown = window.widget_of(*c.control);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->geometry(), c.place) << to_utf8(c.control->Name());
  }
  // A control in a frame is a child of the frame's widget. One on the tab strip is a child of the
  // strip's widget. One on the form is a child of the client area, not of the window itself.
  EXPECT_EQ(window.widget_of(*form_->spanish)->parentWidget(), window.widget_of(*form_->direction));
  EXPECT_EQ(window.widget_of(*form_->word)->parentWidget(), window.widget_of(*form_->tabs));
  EXPECT_EQ(window.widget_of(*form_->close)->parentWidget(), window.client());
}

TEST_F(FormWindowTest, WidgetsFollowTheModel) {
  show();
  form_->translate->SetEnabled(false);
  form_->close->SetVisible(false);
  form_->close->SetToolTipText(u"Itxi");
  form_->lemmas->AddItem(u"etxe");
  form_->lemmas->AddItem(u"etxea");
  form_->lemmas->SetListIndex(1);
  form_->lines->AddItem(u"casa");
  form_->lines->AddItem(u"   ----------");
  form_->word_label->SetCaption(u"&Palabra:");
  form_->SetCaption(u"Trobisk ZA/NO Hiztegia");
  // Runs pending Qt events, so that any update posted rather than done at once is in place before
  // the checks.
  QCoreApplication::processEvents();

  EXPECT_FALSE(widget<QPushButton>(*form_->translate)->isEnabled());
  EXPECT_TRUE(widget<QPushButton>(*form_->close)->isHidden());
  EXPECT_EQ(widget<QPushButton>(*form_->close)->toolTip(), QStringLiteral("Itxi"));
  auto* combo = widget<QComboBox>(*form_->lemmas);
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("etxe"));
  EXPECT_EQ(combo->currentText(), QStringLiteral("etxea"));
  auto* list = widget<QListWidget>(*form_->lines);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("   ----------"));
  // The caption's & access key shows as an underlined letter in the label's rich text, so
  // "&Palabra:" becomes "<u>P</u>alabra:".
  EXPECT_EQ(widget<QLabel>(*form_->word_label)->text(), QStringLiteral("<u>P</u>alabra:"));
  EXPECT_EQ(display_.window_of(*form_)->windowTitle(), QStringLiteral("Trobisk ZA/NO Hiztegia"));
  EXPECT_EQ(widget<QPushButton>(*form_->translate)->text(), QStringLiteral("It&zuli"));
  // isDefault mirrors the form's default button, the one that Enter in the text box clicks in the
  // keys test.
  EXPECT_TRUE(widget<QPushButton>(*form_->translate)->isDefault());
  EXPECT_TRUE(widget<QRadioButton>(*form_->basque)->isChecked());
  // Turning spanish on clears basque in the model's option group, and both radio widgets then
  // follow the model.
  form_->spanish->SetValue(true);
  EXPECT_FALSE(widget<QRadioButton>(*form_->basque)->isChecked());
  EXPECT_TRUE(widget<QRadioButton>(*form_->spanish)->isChecked());
}

TEST_F(FormWindowTest, OnlyTheSelectedTabsControlsAreShown) {
  show();
  EXPECT_TRUE(widget<QTextEdit>(*form_->sentence)->isVisible());
  EXPECT_FALSE(widget<QLineEdit>(*form_->word)->isVisible());
  // Switching to tab 1 swaps which controls are visible and moves the tab bar's current index. The
  // test also expects the option button inside the frame to be visible.
  form_->tabs->SetTab(1);
  EXPECT_FALSE(widget<QTextEdit>(*form_->sentence)->isVisible());
  EXPECT_TRUE(widget<QLineEdit>(*form_->word)->isVisible());
  EXPECT_TRUE(widget<QRadioButton>(*form_->spanish)->isVisible());
  EXPECT_EQ(widget<TabStripWidget>(*form_->tabs)->tab_bar()->currentIndex(), 1);
  EXPECT_EQ(widget<TabStripWidget>(*form_->tabs)->tab_bar()->tabText(1),
            QStringLiteral("Ko&ntsultatu"));
}

TEST_F(FormWindowTest, RichTextShowsEachCharactersColourAndBold) {
  show();
  // SelStart 5 with SelLength 6 selects "zuria ", characters 5 to 10, and the colour and bold
  // apply to them. SelStart 0 then moves the caret away.
  form_->sentence->SetText(u"Etxe zuria da.");
  form_->sentence->SetSelStart(5);
  form_->sentence->SetSelLength(6);
  form_->sentence->SetSelColor(0xFF0000);  // blue, 0x00BBGGRR
  form_->sentence->SetSelBold(true);
  form_->sentence->SetSelStart(0);
  auto* edit = widget<QTextEdit>(*form_->sentence);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("Etxe zuria da."));
  QTextCursor cursor(edit->document());
  struct Case {
    int position;  // the format of the character before it
    QColor color;
    bool bold;
  };
  // A cursor's charFormat is that of the character before it. Position 1 is "E" (plain), 6 is "z"
  // (blue, bold), 11 is the space after "zuria" (blue, bold) and 12 is "d" (plain).
  for (Case c : {Case{1, Qt::black, false}, Case{6, QColor(0, 0, 255), true},
                 Case{11, QColor(0, 0, 255), true}, Case{12, Qt::black, false}}) {
    cursor.setPosition(c.position);
    EXPECT_EQ(cursor.charFormat().foreground().color(), c.color) << c.position;
    EXPECT_EQ(cursor.charFormat().fontWeight() == QFont::Bold, c.bold) << c.position;
  }
  // The highlighted word is drawn in blue on the screen.
  QImage shot = edit->viewport()->grab().toImage();
  // Counting strongly blue pixels in the grabbed viewport shows that the colour reaches the
  // painting, not only the document; the loose thresholds and the floor of 10 leave room for
  // antialiased edges.
  int blue = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      QColor pixel = shot.pixelColor(x, y);
      if (pixel.blue() > 150 && pixel.red() < 80 && pixel.green() < 80) ++blue;
    }
  }
  EXPECT_GT(blue, 10);
}

TEST_F(FormWindowTest, TheListScrollsSidewaysOverItsExtent) {
  show();
  form_->lines->AddItem(u"casa");
  auto* list = widget<ListBoxWidget>(*form_->lines);
  const int visible = list->viewport()->width();
  // The message goes through the platform's SendMessageA to the list's handle. The scroll bar's
  // maximum becomes the extent minus the visible width, so a 200-pixel viewport gives 200; an
  // extent of 0 leaves nothing to scroll.
  platform::user32::SendMessageA(form_->lines->hWnd(), platform::user32::LB_SETHORIZONTALEXTENT,
                                 400, 0);
  EXPECT_EQ(list->horizontal_extent(), 400);
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 400 - visible);
  platform::user32::SendMessageA(form_->lines->hWnd(), platform::user32::LB_SETHORIZONTALEXTENT, 0,
                                 0);
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
}

TEST_F(FormWindowTest, MouseClicksAndDoubleClicksRaiseThePlatformsEvents) {
  show();
  form_->lines->AddItem(u"casa");
  form_->lines->AddItem(u"etxe");
  auto* list = widget<QListWidget>(*form_->lines);
  QPoint second = list->visualItemRect(list->item(1)).center();
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
  // The first click takes the focus (whose handler selects line 0), then chooses line 1.
  EXPECT_THAT(form_->log,
              ElementsAre("lines_GotFocus", "lines_Click 0", "lines_Click 1", "lines_DblClick"));
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(list->hasFocus());

  form_->log.clear();
  form_->sentence->SetText(u"Etxe zuria da.");
  // SetText raises events of its own, so the log is cleared again after it.
  form_->log.clear();
  auto* edit = widget<QTextEdit>(*form_->sentence);
  QTextCursor at(edit->document());
  // Position 7 lies inside "zuria" (characters 5 to 9), so the double-click selects from 5 with
  // length 6: the word and its trailing space.
  at.setPosition(7);
  QPoint inside_zuria = edit->cursorRect(at).center();
  QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, inside_zuria);
  // The first click puts the caret there; the double-click then raises DblClick, the caret
  // and the word with its trailing space, the order the click-to-select counts on.
  ASSERT_GE(form_->log.size(), 3u);
  // Only the last three entries are checked, since the first click of the double-click logs events
  // of its own before them.
  std::vector<std::string> last(form_->log.end() - 3, form_->log.end());
  EXPECT_THAT(last, ElementsAre("DblClick", "SelChange 7+0", "SelChange 5+6"))
      << testing::PrintToString(form_->log);
  EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("zuria "));

  form_->log.clear();
  // A click on tab 1 first gives the strip the focus, then reports Click with the old and new
  // index, 0->1. The consult tab's text box then shows.
  QTest::mouseClick(widget<TabStripWidget>(*form_->tabs)->tab_bar(), Qt::LeftButton, {},
                    widget<TabStripWidget>(*form_->tabs)->tab_bar()->tabRect(1).center());
  EXPECT_THAT(form_->log, ElementsAre("tabs_GotFocus", "tabs_Click 0->1"));
  EXPECT_TRUE(widget<QLineEdit>(*form_->word)->isVisible());

  form_->log.clear();
  QTest::mouseClick(widget<QRadioButton>(*form_->spanish), Qt::LeftButton);
  QTest::mouseClick(widget<QRadioButton>(*form_->spanish), Qt::LeftButton);  // again: nothing
  EXPECT_THAT(form_->log, ElementsAre("spanish_Click"));
  EXPECT_TRUE(widget<QRadioButton>(*form_->spanish)->isChecked());
}

TEST_F(FormWindowTest, AChoiceInTheDropDownListIsOneClick) {
  show();
  form_->lemmas->AddItem(u"etxe");
  form_->lemmas->AddItem(u"etxea");
  auto* combo = widget<QComboBox>(*form_->lemmas);
  QTest::mouseClick(combo, Qt::LeftButton);  // takes the focus and opens the list
  form_->log.clear();
  // Down and Return in the open popup choose the second item. The window reports this as a single
  // Click with the chosen text, and ListIndex becomes 1.
  QTest::keyClick(combo->view(), Qt::Key_Down);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  EXPECT_THAT(form_->log, ElementsAre("lemmas_Click etxea"));
  EXPECT_EQ(form_->lemmas->ListIndex(), 1);
}

TEST_F(FormWindowTest, KeysReachTheModelEnterEscTabAltAndTyping) {
  FormWindow& window = show();
  form_->tabs->SetTab(1);
  // User::focus moves the focus as a person would, raising the model's focus events, and reports
  // whether it succeeded.
  ASSERT_TRUE(forms::User::focus(*form_->word));
  auto* edit = widget<QLineEdit>(*form_->word);
  EXPECT_TRUE(edit->hasFocus());
  form_->log.clear();

  // Each typed character raises KeyPress (97 for "a", 98 for "b", 35 for "#") before its Change.
  // "#" gets no Change, so the text stays "ab".
  QTest::keyClicks(edit, "ab#");
  EXPECT_THAT(form_->log, ElementsAre("word_KeyPress 97", "word_Change a", "word_KeyPress 98",
                                      "word_Change ab", "word_KeyPress 35"));
  EXPECT_EQ(edit->text(), QStringLiteral("ab"));  // the handler cancelled "#"
  // Backspace also goes through the model: Text becomes "a" and the widget mirrors it.
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(form_->word->Text(), u"a");
  EXPECT_EQ(edit->text(), QStringLiteral("a"));

  form_->log.clear();
  // Enter in the text box clicks the default button rather than reaching the text.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_THAT(form_->log, ElementsAre("translate_Click"));

  form_->log.clear();
  // Tab moves by the model's tab order, skipping the frame to its first option button; the log
  // expects only word_LostFocus.
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(form_->ActiveControl(), &*form_->basque);  // the frame takes no focus
  EXPECT_THAT(form_->log, ElementsAre("word_LostFocus"));
  // Backtab is sent to whichever widget holds Qt's focus now; the model's active control and Qt's
  // focus both return to word.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(form_->ActiveControl(), &*form_->word);
  EXPECT_TRUE(edit->hasFocus());

  // Alt+L: the label "&Lema:" gives the focus to the list after it in tab order.
  QTest::keyClick(edit, Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(form_->ActiveControl(), &*form_->lemmas);
  EXPECT_TRUE(widget<QComboBox>(*form_->lemmas)->hasFocus());
  // Alt+Z: the button's own access key clicks it, not Qt's mnemonic.
  form_->log.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
  EXPECT_THAT(form_->log, ElementsAre("translate_Click"));

  form_->log.clear();
  // Escape on the window clicks close. The test then expects the form to be unloaded and the
  // display to hold no window for it.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_THAT(form_->log, ElementsAre("close_Click"));
  EXPECT_FALSE(form_->Loaded());
  EXPECT_EQ(display_.window_of(*form_), nullptr);
}

TEST_F(FormWindowTest, TheCloseBoxUnloadsTheFormAndAReloadMakesANewWindow) {
  FormWindow& window = show();
  // close() takes the close-box path through closeEvent, after which the form is unloaded and its
  // window dropped.
  window.close();
  EXPECT_FALSE(form_->Loaded());
  EXPECT_EQ(display_.window_of(*form_), nullptr);
  // Showing the form again loads it anew, and the display makes a new window that is visible at
  // once.
  form_->Show();
  FormWindow* again = display_.window_of(*form_);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->isVisible());
}

TEST_F(FormWindowTest, WindowStateAndMousePointerFollowTheModel) {
  FormWindow& window = show();
  // The form's MousePointer maps to Qt cursor shapes: hourglass to WaitCursor, default to
  // ArrowCursor.
  form_->SetMousePointer(forms::kPointerHourglass);
  EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
  form_->SetMousePointer(forms::kPointerDefault);
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  form_->SetWindowState(forms::WindowState::kMinimized);
  EXPECT_TRUE(window.isMinimized());
  form_->SetWindowState(forms::WindowState::kNormal);
  EXPECT_FALSE(window.isMinimized());
}

TEST_F(FormWindowTest, TheDisplayShowsBoxesAsDialogsAndMeasuresWithRealFonts) {
  bool dialog_seen = false;
  // A zero-delay timer fires inside the message box's modal loop. It checks the active modal
  // dialog's title and presses Return to dismiss it; otherwise show_message_box would not return.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    dialog_seen = dialog != nullptr && dialog->windowTitle() == QStringLiteral("Trobisk");
    if (dialog != nullptr) QTest::keyClick(dialog, Qt::Key_Return);
  });
  show_message_box({u"Trobisk hiztegia ez dago kargatua!", u"Trobisk"});
  EXPECT_TRUE(dialog_seen);
  forms::Font bold{u"MS Sans Serif", 8.25, true};
  forms::Font regular{u"MS Sans Serif", 8.25, false};
  // Widths come from real fonts: bold is wider than regular for the same text, and "WWW" is wider
  // than "iii", which a fixed width per character would not give.
  EXPECT_GT(desktop_.measurer().text_width(bold, u"Ordainak"),
            desktop_.measurer().text_width(regular, u"Ordainak"));
  EXPECT_GT(desktop_.measurer().text_width(regular, u"WWW"),
            desktop_.measurer().text_width(regular, u"iii"));
}

TEST_F(FormWindowTest, AScreenshotIsThePngOfTheWindowsClientArea) {
  show();
  form_->tabs->SetTab(1);
  const std::string path =
      (std::filesystem::temp_directory_path() / "form_window_test_shot.png").string();
  std::string problem;
  // The form is looked up by name among the loaded forms, and its client area is written as a PNG
  // of the client size, 493 x 420.
  ASSERT_TRUE(write_form_screenshot(desktop_, u"frmSample", path, &problem)) << problem;
  QImage shot(QString::fromStdString(path));
  EXPECT_EQ(shot.size(), QSize(493, 420));
  // The grab is the window as shown: the text box of the consult tab is white inside.
  QRect box = widget<QLineEdit>(*form_->word)
                  ->geometry()
                  .translated(widget<TabStripWidget>(*form_->tabs)->pos());
  EXPECT_EQ(shot.pixelColor(box.center()), QColor(Qt::white));

  // Each failure returns false and puts a message in problem: no form loaded by that name, or a
  // path that cannot be written.
  EXPECT_FALSE(write_form_screenshot(desktop_, u"frmNone", path, &problem));
  EXPECT_EQ(problem, "no form frmNone is loaded");
  EXPECT_FALSE(write_form_screenshot(desktop_, u"frmSample", "/nonexistent/a.png", &problem));
  EXPECT_EQ(problem, "cannot write /nonexistent/a.png");
}

TEST(InteractiveMode, TheWindowsStayInUseUntilThePersonClosesTheLast) {
  forms::Desktop desktop;
  // This test sets up its own desktop instead of the fixture's; the inner scope destroys the form
  // before that desktop is restored.
  forms::Desktop* previous = forms::set_current_desktop(&desktop);
  {
    SampleForm form;
    form.Show();
    bool closed_by_hand = false;
    // After 50 ms, while use_windows_until_closed runs the event loop, the timer checks that the
    // window is showing and closes it as a person would. Closing the last window is expected to
    // end the loop and leave no display in use.
    QTimer::singleShot(50, [&] {
      FormWindow* window = QtDisplay::in_use()->window_of(form);
      closed_by_hand = window != nullptr && window->isVisible();
      if (window != nullptr) window->close();  // the close box
    });
    std::string problem;
    EXPECT_TRUE(use_windows_until_closed(desktop, &problem)) << problem;
    EXPECT_TRUE(closed_by_hand);
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(QtDisplay::in_use(), nullptr);
  }
  forms::set_current_desktop(previous);
}

}  // namespace
}  // namespace platform::forms_qt
