// Tests of the timer, image lists and pictures, toolbar, menus, status and progress bars, the
// open dialog and the list-box message of "user32".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/errors/runtime_error_matchers.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/timer.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/user32.h"
#include "platform/forms/user_actions.h"

namespace platform::forms {
namespace {

using testing::ElementsAre;

// Builds a one-pixel picture named `name`; the toolbar test reads the name back to tell whether a
// button shows its picture from `pictures` or from `greyed`.
StdPicture dot(const char16_t* name) { return StdPicture::make(name, 1, 1, {0xFF339999}); }

// A form as a web window is made: a timer, pictures, a toolbar, menus, bars and a dialog.
class ToolForm : public Form {
 public:
  ToolForm() : Form(u"frmTools") {}

  // Each ControlRef is tied to this form by name; design() below adds the control it refers to,
  // and the tests reach the control through `->` or `*`.
  ControlRef<Timer> timer{*this, u"timer"};
  ControlRef<ImageList> pictures{*this, u"pictures"};
  ControlRef<ImageList> greyed{*this, u"greyed"};
  ControlRef<Image> image{*this, u"image"};
  ControlRef<Toolbar> toolbar{*this, u"toolbar"};
  ControlRef<Menu> file{*this, u"file"};
  ControlRef<Menu> new_window{*this, u"new_window"};
  ControlRef<Menu> line{*this, u"line"};
  ControlRef<Menu> go{*this, u"go"};
  ControlRef<Menu> back{*this, u"back"};
  ControlRef<StatusBar> status{*this, u"status"};
  ControlRef<ProgressBar> progress{*this, u"progress"};
  ControlRef<CommonDialog> dialog{*this, u"dialog"};
  ControlRef<ListBox> list{*this, u"list"};

  // Handlers append here in the order they run, so tests compare the platform's event order with
  // ElementsAre.
  std::vector<std::string> log;

 private:
  // Controls with an empty rectangle `{}` are ones whose placement no test reads: the timer, the
  // picture lists, the progress bar and the dialog.
  void design() override {
    auto& clock = add(timer, {});
    clock.SetInterval(1000);
    // The tick logs the desktop clock, so the timer test can check at which times ticks fell, not
    // only how many there were.
    clock.on_timer = [this] { log.push_back("Timer " + std::to_string(desktop().now())); };
    auto& images = add(pictures, {});
    images.Add(u"atzera", dot(u"atzera"));
    images.Add(u"aurrera", dot(u"aurrera"));
    // `greyed` holds only a picture under the key "atzera", and a disabled button 1 shows that
    // picture.
    add(greyed, {}).Add(u"atzera", dot(u"atzera-grey"));
    add(image, {0, 0, 600, 585});
    auto& bar = add(toolbar, {0, 0, 6000, 500});
    bar.SetImageList(&images);
    bar.SetDisabledImageList(&*greyed);
    // The last argument is a 1-based index into `pictures`: 1 is "atzera" and 2 is "aurrera". The
    // buttons take toolbar indices 1 and 3, because the separator takes 2.
    bar.AddButton(u"Atzera", u"Atzera", 1);
    bar.AddSeparator();
    bar.AddButton(u"Aurrera", u"Aurrera", 2);
    bar.on_button_click = [this](ToolbarButton& button) {
      log.push_back("ButtonClick " + to_utf8(button.Caption()));
    };
    // A null parent makes `file` a top-level menu. `new_window`, `line` and `go` are its items,
    // and `back` sits one level down under `go`, so disabling `go` also blocks `back`.
    add_menu(file, nullptr).SetCaption(u"&Fitxategia");
    auto& item = add_menu(new_window, &*file);
    item.SetCaption(u"Leiho &berria");
    item.SetShortcut(u"Ctrl+N");
    item.on_click = [this] { log.push_back("new_window_Click"); };
    // The caption "-" makes a separator line, which the menu test expects no user click to reach.
    add_menu(line, &*file).SetCaption(u"-");
    add_menu(go, &*file).SetCaption(u"&Joan");
    add_menu(back, &*go).SetCaption(u"At&zera");
    back->on_click = [this] { log.push_back("back_Click"); };
    auto& bar2 = add(status, {0, 8000, 12885, 300});
    // Panels follow one another from the bar's left edge, so panel 2 starts at 9000, the width of
    // panel 1.
    bar2.AddPanel(9000);
    bar2.AddPanel(3000);
    add(progress, {});
    add(dialog, {});
    add(list, {0, 0, 3000, 2000});
  }
};

class OtherControlsTest : public testing::Test {
 protected:
  // Members are built in declaration order: `desktop_`, then `previous_` (which makes it the
  // current desktop), then `form_`. The form is therefore built and shown only once its desktop is
  // current.
  OtherControlsTest() : previous_(set_current_desktop(&desktop_)) { form_.Show(); }
  ~OtherControlsTest() override { set_current_desktop(previous_); }

  Desktop desktop_;
  Desktop* previous_;
  ToolForm form_;
};

// The interval is 1000. Advancing to 2500 ticks at 1000 and 2000. Nothing ticks while the timer is
// disabled, up to 7500. Re-enabling restarts the count, so the next tick falls at 8500. At 9500
// the swapped-in handler unloads the form and logs nothing, so no further tick appears and the
// clock ends at 11500.
TEST_F(OtherControlsTest, ATimerTicksOnceAnIntervalOfTheClockWhileItIsEnabled) {
  desktop_.advance_clock(2500);
  form_.timer->SetEnabled(false);
  desktop_.advance_clock(5000);
  form_.timer->SetEnabled(true);  // counts from now: 7500
  desktop_.advance_clock(1000);
  form_.timer->on_timer = [this] { form_.Unload(); };
  desktop_.advance_clock(3000);
  EXPECT_THAT(form_.log, ElementsAre("Timer 1000", "Timer 2000", "Timer 8500"));
  EXPECT_FALSE(form_.Loaded());
  EXPECT_EQ(desktop_.now(), 11500);
}

// List images are found by key or by a 1-based index, so with two images both 0 and 3 are out of
// range. A duplicate key is refused even when its picture is empty, and an empty picture's handle
// is 0.
TEST_F(OtherControlsTest, ImageListsGivePicturesByKeyAndIndexComparedByHandle) {
  auto& images = *form_.pictures;
  // "aurrera" was added second, so it sits at index 2.
  EXPECT_EQ(images.ListImage(u"aurrera"), images.ListImage(2));
  EXPECT_NE(images.ListImage(1).Handle(), images.ListImage(2).Handle());
  form_.image->SetPicture(images.ListImage(u"atzera"));
  EXPECT_EQ(form_.image->Picture().Handle(), images.ListImage(u"atzera").Handle());
  EXPECT_EQ(StdPicture().Handle(), 0);
  EXPECT_THAT([&] { images.ListImage(u"ez"); }, RaisesRuntimeError(kElementNotFound));
  EXPECT_THAT([&] { images.ListImage(3); }, RaisesRuntimeError(kIndexOutOfBounds));
  EXPECT_THAT([&] { images.ListImage(0); }, RaisesRuntimeError(kIndexOutOfBounds));
  EXPECT_THAT([&] { images.Add(u"atzera", StdPicture()); }, RaisesRuntimeError(kKeyNotUnique));
}

// choose() returns false without raising ButtonClick for the separator at 2, for disabled button 1
// and for index 4 past the end, so only two clicks reach the log.
TEST_F(OtherControlsTest, ToolbarButtonsClickByIndexAndShowTheirDisabledPicture) {
  auto& bar = *form_.toolbar;
  EXPECT_TRUE(User::choose(bar, 1));
  EXPECT_FALSE(User::choose(bar, 2));  // a separator
  bar.Button(u"Atzera").SetEnabled(false);
  EXPECT_FALSE(User::choose(bar, 1));
  // Disabled, button 1 draws from the disabled list under its same key, giving the picture named
  // "atzera-grey".
  EXPECT_EQ(bar.Button(1).picture().name(), u"atzera-grey");
  EXPECT_EQ(bar.Button(3).picture().name(), u"aurrera");
  EXPECT_TRUE(User::choose(bar, 3));
  EXPECT_FALSE(User::choose(bar, 4));
  EXPECT_THAT(form_.log, ElementsAre("ButtonClick Atzera", "ButtonClick Aurrera"));
  EXPECT_THAT([&] { bar.Button(4); }, RaisesRuntimeError(kIndexOutOfBounds));
  EXPECT_THAT([&] { bar.Button(u"Gorde"); }, RaisesRuntimeError(kElementNotFound));
}

// Ctrl+N matches new_window's shortcut and Ctrl+Q matches none. A separator can't be clicked, and
// `back` stops answering once its parent `go` is disabled.
TEST_F(OtherControlsTest, MenusClickByShortcutOrByTheUserUnlessTheyOrTheirMenusAreDisabled) {
  EXPECT_TRUE(User::press_shortcut(form_, u"Ctrl+N"));
  EXPECT_FALSE(User::press_shortcut(form_, u"Ctrl+Q"));
  EXPECT_FALSE(User::click_menu(*form_.line));
  EXPECT_TRUE(User::click_menu(*form_.back));
  form_.go->SetEnabled(false);
  EXPECT_FALSE(User::click_menu(*form_.back));
  // items() gives only the direct children of `file`, in the order they were added, so `back` is
  // not among them.
  EXPECT_THAT(form_.file->items(), ElementsAre(&*form_.new_window, &*form_.line, &*form_.go));
  EXPECT_THAT(form_.log, ElementsAre("new_window_Click", "back_Click"));
}

TEST_F(OtherControlsTest, StatusPanelsStandSideBySide) {
  auto& bar = *form_.status;
  bar.Panel(1).SetText(u"Done");
  EXPECT_EQ(bar.Panel(2).Left(), 9000);
  EXPECT_EQ(bar.Panel(1).Text(), u"Done");
  EXPECT_THAT([&] { bar.Panel(3); }, RaisesRuntimeError(kIndexOutOfBounds));
}

// 100 is accepted while -1, 100.5 and NaN are refused, and each refused value leaves 100 in place.
// SetRange(0, 50) is refused while the value is 100, above the new maximum, and succeeds once the
// value is 0.
TEST_F(OtherControlsTest, AProgressValueOutsideItsRangeIsAnErrorAndChangesNothing) {
  auto& bar = *form_.progress;
  bar.SetValue(100);
  for (double bad : {-1.0, 100.5, std::nan("")}) {
    EXPECT_THAT([&] { bar.SetValue(bad); }, RaisesRuntimeError(kInvalidPropertyValue));
  }
  EXPECT_EQ(bar.Value(), 100);
  EXPECT_THAT([&] { bar.SetRange(0, 50); }, RaisesRuntimeError(kInvalidPropertyValue));
  bar.SetValue(0);
  bar.SetRange(0, 50);
  EXPECT_EQ(bar.Max(), 50);
}

// With no chooser installed, ShowOpen behaves as a cancel: FileName keeps "kept", and a cancel
// raises kCancelSelected only while CancelError is set.
TEST_F(OtherControlsTest, TheOpenDialogAsksItsUserAndACancelIsAnErrorOnlyWhenFlagged) {
  auto& dialog = *form_.dialog;
  dialog.SetDialogTitle(u"Ireki");
  dialog.SetFilter(u"Web orrialdeak|*.htm;*.html|Fitxategi guztiak|*.*");
  dialog.SetFileName(u"kept");
  dialog.ShowOpen();  // the headless user cancels
  EXPECT_EQ(dialog.FileName(), u"kept");
  dialog.SetCancelError(true);
  EXPECT_THAT([&] { dialog.ShowOpen(); }, RaisesRuntimeError(kCancelSelected));

  OpenFileRequest asked;
  // The chooser receives the dialog's title and filter in an OpenFileRequest, and the path it
  // returns becomes FileName.
  desktop_.set_open_file_chooser([&](const OpenFileRequest& request) {
    asked = request;
    return std::optional<Text>(u"/tmp/page.html");
  });
  dialog.ShowOpen();
  EXPECT_EQ(dialog.FileName(), u"/tmp/page.html");
  EXPECT_EQ(asked.title, u"Ireki");
  EXPECT_EQ(asked.filter, u"Web orrialdeak|*.htm;*.html|Fitxategi guztiak|*.*");
}

// The message finds the list through its hWnd. A wParam of 200 sets the extent to 200, and a
// wParam built from -5 leaves the extent at 0.
TEST_F(OtherControlsTest, SendMessageSetsAListsHorizontalExtentByItsWindowHandle) {
  const WindowHandle hwnd = form_.list->hWnd();
  EXPECT_NE(hwnd, 0);
  EXPECT_EQ(user32::SendMessageA(hwnd, user32::LB_SETHORIZONTALEXTENT, 200, 0), 0);
  EXPECT_EQ(form_.list->horizontal_extent(), 200);
  user32::SendMessageA(hwnd, user32::LB_SETHORIZONTALEXTENT, static_cast<uintptr_t>(-5), 0);
  EXPECT_EQ(form_.list->horizontal_extent(), 0);
  // Another message, another control's handle, a stale handle: nothing changes.
  user32::SendMessageA(hwnd, 0x180, 7, 0);
  // The image's handle is not the list's, so the list's extent stays as it was.
  user32::SendMessageA(form_.image->hWnd(), user32::LB_SETHORIZONTALEXTENT, 50, 0);
  form_.Unload();
  // After Unload the old handle still answers the message with 0.
  EXPECT_EQ(user32::SendMessageA(hwnd, user32::LB_SETHORIZONTALEXTENT, 50, 0), 0);
  EXPECT_EQ(form_.list->horizontal_extent(), 0);  // loaded anew
}

}  // namespace
}  // namespace platform::forms
