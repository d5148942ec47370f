// Tests of the controls of a browser-like window on Qt's offscreen platform: its menus and
// toolbar turn real clicks and shortcuts into the model's events, its timer ticks on the
// event loop, and its open dialog is a real file dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "platform/errors/runtime_error.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer.h"
#include "platform/forms/toolbar.h"
#include "platform/forms_qt/open_file_dialog.h"
#include "platform/forms_qt/qt_display.h"
#include "platform/forms_qt/qt_text.h"

namespace platform::forms_qt {
namespace {

using testing::ElementsAre;

// A form shaped like a browser window, with a File menu of two items, a toolbar, a timer and an
// open dialog. Each handler appends a line to log, and the tests compare that log.
class BrowserLikeForm : public forms::Form {
 public:
  BrowserLikeForm() : Form(u"frmBrowserLike") {}

  // Each control is found by its name; design() adds it.
  forms::ControlRef<forms::Menu> file{*this, u"mnuFile"};
  forms::ControlRef<forms::Menu> new_window{*this, u"mnuNewWindow"};
  forms::ControlRef<forms::Menu> quit{*this, u"mnuQuit"};
  forms::ControlRef<forms::Toolbar> tools{*this, u"tbrTools"};
  forms::ControlRef<forms::Timer> ticker{*this, u"tmrBusy"};
  forms::ControlRef<forms::CommonDialog> open{*this, u"dlgOpen"};
  std::vector<std::string> log;

 private:
  // The Irten item and the Gelditu button start disabled, so the tests can see the model's enabled
  // states reach Qt. The 100 ms interval sets the tick counts.
  void design() override {
    SetCaption(u"Browser");
    SetClientSize(6000, 3000);
    auto& menu = add_menu(file, nullptr);
    menu.SetCaption(u"&Fitxategia");
    auto& item = add_menu(new_window, &menu);
    item.SetCaption(u"Leiho &berria");
    // Qt shows the shortcut after a tab in the action's text.
    item.SetShortcut(u"Ctrl+N");
    item.on_click = [this] { log.push_back("new window"); };
    auto& last = add_menu(quit, &menu);
    last.SetCaption(u"Irte&n");
    last.SetEnabled(false);
    auto& bar = add(tools, {0, 0, 6000, 600});
    bar.AddButton(u"Atzera", u"Atzera", 0);
    bar.AddSeparator();
    // The model counts the separator as a button, so Gelditu is Button(3) in the model and the Qt
    // action at index 2.
    bar.AddButton(u"Gelditu", u"Gelditu", 0).SetEnabled(false);
    bar.AddButton(u"Freskatu", u"Freskatu", 0);
    bar.on_button_click = [this](forms::ToolbarButton& button) {
      log.push_back("button " + to_utf8(button.Caption()));
    };
    auto& timer = add(ticker, {0, 0, 0, 0});
    timer.SetInterval(100);
    timer.on_timer = [this] { log.push_back("tick"); };
    add(open, {0, 0, 0, 0});
  }
};

class BrowserLikeTest : public testing::Test {
 protected:
  // desktop_ is declared first, so it exists before it is made current here. display_ and form_
  // are built after that, so both find it current.
  BrowserLikeTest() : previous_(forms::set_current_desktop(&desktop_)) {}
  ~BrowserLikeTest() override { forms::set_current_desktop(previous_); }

  // Shows the form through the model and waits until Qt exposes its window. The window is returned
  // so tests can look up its Qt children.
  FormWindow& show() {
    form_.Show();
    FormWindow* window = display_.window_of(form_);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return *window;
  }

  forms::Desktop desktop_;
  forms::Desktop* previous_;
  QtDisplay display_{desktop_};
  BrowserLikeForm form_;
};

TEST_F(BrowserLikeTest, MenusAndToolbarButtonsRaiseTheirClicks) {
  FormWindow& window = show();
  form_.ticker->SetEnabled(false);  // only the clicks are logged here
  form_.log.clear();
  auto* menu_bar = window.findChild<QMenuBar*>();
  ASSERT_NE(menu_bar, nullptr);
  // The only top-level menu is File.
  ASSERT_EQ(menu_bar->actions().size(), 1);
  QMenu* file = menu_bar->actions()[0]->menu();
  ASSERT_EQ(file->actions().size(), 2);
  EXPECT_EQ(file->actions()[0]->text(), QStringLiteral("Leiho &berria\tCtrl+N"));
  EXPECT_FALSE(file->actions()[1]->isEnabled());
  form_.quit->SetEnabled(true);
  EXPECT_TRUE(file->actions()[1]->isEnabled());
  // Triggering the action and pressing Ctrl+N each log "new window", which is why the log expects
  // it twice.
  file->actions()[0]->trigger();
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);  // the shortcut, through the model

  auto* bar = window.findChild<QToolBar*>();
  ASSERT_NE(bar, nullptr);
  // Pending events run before the visibility check; if the check fails, the message gives the
  // bar's size.
  QCoreApplication::processEvents();
  ASSERT_TRUE(bar->isVisible()) << bar->geometry().width() << "x" << bar->geometry().height();
  QList<QAction*> buttons = bar->actions();
  // Three buttons and the separator make four actions.
  ASSERT_EQ(buttons.size(), 4);
  EXPECT_TRUE(buttons[1]->isSeparator());
  EXPECT_FALSE(buttons[2]->isEnabled());
  ASSERT_NE(bar->widgetForAction(buttons[3]), nullptr);
  // Freskatu is clicked before Atzera, and the log keeps that order.
  QTest::mouseClick(bar->widgetForAction(buttons[3]), Qt::LeftButton);
  QTest::mouseClick(bar->widgetForAction(buttons[0]), Qt::LeftButton);
  EXPECT_EQ(bar->actions(), buttons);       // the same actions, updated in place
  form_.tools->Button(3).SetEnabled(true);  // the model enables "Gelditu"
  EXPECT_TRUE(bar->actions()[2]->isEnabled());
  EXPECT_THAT(form_.log,
              ElementsAre("new window", "new window", "button Freskatu", "button Atzera"));
}

TEST_F(BrowserLikeTest, TheTimerTicksOnTheEventLoop) {
  show();
  form_.log.clear();
  QTest::qWait(450);
  // Ticks fall due at 100, 200, 300 and 400 ms; a busy machine may take a late one later.
  size_t ticks = form_.log.size();
  // Only two of the four due ticks are required, which leaves room for a slow machine.
  EXPECT_GE(ticks, 2u);
  form_.ticker->SetEnabled(false);
  // At a 100 ms interval, 250 ms would hold two more ticks, yet the count must stay the same.
  QTest::qWait(250);
  EXPECT_EQ(form_.log.size(), ticks);
}

TEST_F(BrowserLikeTest, TheOpenDialogIsAFileDialogOfTheFormsTitleAndFilter) {
  QTemporaryDir folder;
  const QString page = folder.filePath("orria.html");
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  show();
  form_.open->SetDialogTitle(u"Ireki");
  form_.open->SetFilter(u"Web orrialdeak|*.htm;*.html|Fitxategi guztiak|*.*");
  form_.open->SetCancelError(true);
  QString seen_title, seen_filters;
  // ShowOpen blocks in the modal dialog's own loop. This zero-delay timer, queued first, runs
  // inside that loop and answers for the user.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen_title = dialog->windowTitle();
    seen_filters = dialog->nameFilters().join(QStringLiteral(";;"));
    dialog->selectFile(page);
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
  });
  form_.open->ShowOpen();
  EXPECT_EQ(seen_title, QStringLiteral("Ireki"));
  // Each description|patterns pair becomes "description (patterns)": semicolons become spaces, *.*
  // becomes *, and the pairs are joined by ;;.
  EXPECT_EQ(seen_filters, QStringLiteral("Web orrialdeak (*.htm *.html);;Fitxategi guztiak (*)"));
  EXPECT_EQ(form_.open->FileName(), from_qstring(page));

  // Cancelling is the model's cancel error.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  // SetCancelError(true) makes the closed dialog throw RuntimeError.
  EXPECT_THROW(form_.open->ShowOpen(), RuntimeError);
}

TEST(OpenFileDialog, FiltersBecomeQtsNameFilters) {
  struct Case {
    std::u16string_view filter;
    const char* filters;
  };
  const Case cases[] = {
      {u"Web orrialdeak|*.htm;*.html|Fitxategi guztiak|*.*",
       "Web orrialdeak (*.htm *.html);;Fitxategi guztiak (*)"},
      {u"Testua|*.txt", "Testua (*.txt)"},
      {u"", ""},
      {u"Erdia|*.txt|Bakarrik", "Erdia (*.txt)"},  // a description without its patterns
  };
  for (const Case& c : cases) {
    // An empty filter gives an empty string, and a last description without patterns is dropped.
    EXPECT_EQ(qt_name_filters(Text(c.filter)), QString::fromUtf8(c.filters));
  }
}

}  // namespace
}  // namespace platform::forms_qt
