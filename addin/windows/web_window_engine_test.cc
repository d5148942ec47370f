// Tests of the web window on the real browser engine against a loopback dictionary site: the
// web button's page in the window's caption, box and list, the screenshot of the page shown, the
// page in the Qt view of the window where the browser control stands, the one retry of a
// missing page, frames that leave the box on their page, the history buttons,
// the busy pointer of a slow page, and a link that asks for a new window opening here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QWebEngineView>
#include <QWidget>
#include <cstdlib>

#include "addin/core/settings.h"
#include "addin/windows/web_window.h"
#include "addin/windows/web_windows.h"
#include "addin/windows/window_state.h"
#include "addin/windows/window_test_support.h"
#include "platform/forms/user_actions.h"
#include "platform/forms_qt/qt_display.h"
#include "platform/forms_qt_web/testing/dictionary_site.h"
#include "platform/forms_qt_web/testing/loopback_server.h"
#include "platform/forms_qt_web/testing/wait.h"
#include "platform/forms_qt_web/web_engine_browser.h"

namespace addin {
namespace {

using platform::from_utf8;
using platform::Text;
using platform::to_utf8;
using platform::forms::BrowserEngineFactory;
using platform::forms::User;
using platform::forms_qt_web::LoopbackServer;
using platform::forms_qt_web::run_events_for;
using platform::forms_qt_web::wait_until;
using platform::forms_qt_web::WebEngineBrowser;
using testing::Contains;
using testing::Not;

class WebWindowEngineTest : public WindowTest {
 protected:
  WebWindowEngineTest() : previous_factory_(desktop_.browser_engine_factory()) {
    setenv(kOnlineDictionaryVariable, server_.base().c_str(), 1);
    desktop_.set_browser_engine_factory(platform::forms_qt_web::web_engine_factory());
  }
  ~WebWindowEngineTest() override {
    // The engines go first: their views stand in the test's own window.
    close_web_windows();
    desktop_.set_browser_engine_factory(previous_factory_);
    unsetenv(kOnlineDictionaryVariable);
  }

  std::string address(const std::string& path) const { return server_.base() + path; }

  static QWebEngineView& view(frmWeb& window) {
    return static_cast<WebEngineBrowser&>(window.brwWeb->engine()).view();
  }

  // Waits until the window's browser is idle on a page whose caption is `caption`.
  static bool wait_for_page(frmWeb& window, const std::string& caption) {
    return wait_until(
        [&] { return !window.brwWeb->Busy() && to_utf8(window.Caption()) == caption; });
  }

  // A further web window, shown on the home page.
  frmWeb& home_window() {
    frmWeb& window = new_web_window();
    window.Show();
    EXPECT_TRUE(wait_for_page(window, "Trobisk etxea"));
    return window;
  }

  LoopbackServer server_{platform::forms_qt_web::dictionary_site};
  BrowserEngineFactory previous_factory_;
  // The windows are shown on the Qt display, the engines' pages in them; boxes are recorded.
  platform::forms_qt::QtDisplay display_{desktop_};
  platform::RecordedMessageBoxes boxes_shown_;
};

std::vector<std::string> address_list(frmWeb& window) {
  std::vector<std::string> items;
  for (const Text& item : window.cmbHelbidea->items()) items.push_back(to_utf8(item));
  return items;
}

// Whether `colour` is within a small distance of the web colour #RRGGBB `rgb`.
bool near(const QColor& colour, unsigned rgb) {
  return std::abs(colour.red() - int(rgb >> 16)) < 8 &&
         std::abs(colour.green() - int((rgb >> 8) & 0xFF)) < 8 &&
         std::abs(colour.blue() - int(rgb & 0xFF)) < 8;
}

// The pixels of the client area of `window`'s Qt view, the page's drawn frames included.
QImage client_pixels(platform::forms_qt::FormWindow& window) {
  return window.client()->grab().toImage();
}

// Whether the page's colour is drawn at the browser control's centre and near its bottom right
// corner, and the window's own background just above it.
bool page_fills_browser(platform::forms_qt::FormWindow& window, frmWeb& web, unsigned colour) {
  constexpr int kTwips = platform::forms::kTwipsPerPixel;
  const auto& place = web.brwWeb->place();
  const QImage pixels = client_pixels(window);
  const int left = place.left / kTwips, top = place.top / kTwips;
  const int right = (place.left + place.width) / kTwips,
            bottom = (place.top + place.height) / kTwips;
  return near(pixels.pixelColor((left + right) / 2, (top + bottom) / 2), colour) &&
         near(pixels.pixelColor(right - 10, bottom - 10), colour) &&
         !near(pixels.pixelColor((left + right) / 2, top - 4), colour);
}

// The screenshot of the README: the whole window on the dictionary's front page, as the Qt
// view shows it.
TEST_F(WebWindowEngineTest, TheWebButtonShowsTheLemmasPageAndAScreenshotShowsThePage) {
  open_document(u"Etxe.", 1069);
  open_window();
  window_->karpetak->SetTab(kConsultTab);
  window_->cmbLema->AddItem(u"Ñandú");
  window_->cmbLema->SetListIndex(0);
  window_->cmdWeb->SetEnabled(true);
  ASSERT_TRUE(User::click(*window_->cmdWeb));
  frmWeb& web = dictionary_web_window();
  platform::forms_qt::FormWindow* shown = display_.window_of(web);
  ASSERT_NE(shown, nullptr);
  // The key's Windows-1252 bytes reach the site, which reads them back as "Ñandu".
  ASSERT_TRUE(wait_for_page(web, "eusk Ñandu")) << to_utf8(web.Caption());
  const std::string page = address("/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus=%D1andu");
  EXPECT_EQ(server_.count(page.substr(server_.base().size())), 1);
  EXPECT_EQ(to_utf8(web.cmbHelbidea->Text()), page);
  EXPECT_THAT(address_list(web), Contains(page));
  EXPECT_FALSE(web.tbrWeb->Button(u"Gelditu").Enabled());

  // The dictionary's front page, by the toolbar, shown where the browser stands.
  ASSERT_TRUE(User::choose(*web.tbrWeb, 4));
  ASSERT_TRUE(wait_for_page(web, "Hiztegia"));
  EXPECT_TRUE(wait_until(
      [&] { return page_fills_browser(*shown, web, platform::forms_qt_web::kFrontColour); }));
  EXPECT_TRUE(shown->grab().toImage().save("web_window.png"));
}

TEST_F(WebWindowEngineTest, TheQtViewShowsThePageWhereTheBrowserStandsAndFollowsAResize) {
  frmWeb& web = new_web_window();
  web.Show();
  platform::forms_qt::FormWindow* window = display_.window_of(web);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // The engine's own view stands for the browser control, in its place.
  QPointer<QWidget> page = &view(web);
  ASSERT_EQ(window->widget_of(*web.brwWeb), page.data());
  ASSERT_TRUE(wait_for_page(web, "Trobisk etxea"));
  const auto& place = web.brwWeb->place();
  EXPECT_GT(place.top, web.cmbHelbidea->place().top);  // below the toolbar and the address box
  EXPECT_TRUE(wait_until(
      [&] { return page_fills_browser(*window, web, platform::forms_qt_web::kHomeColour); }));

  ASSERT_TRUE(User::resize(web, web.ScaleWidth() + 3000, web.ScaleHeight() + 1500));
  EXPECT_EQ(page->geometry(), QRect(place.left / platform::forms::kTwipsPerPixel,
                                    place.top / platform::forms::kTwipsPerPixel,
                                    place.width / platform::forms::kTwipsPerPixel,
                                    place.height / platform::forms::kTwipsPerPixel));
  EXPECT_TRUE(wait_until(
      [&] { return page_fills_browser(*window, web, platform::forms_qt_web::kHomeColour); }));

  // Closing the window hands the view back to its engine, which drops it with the control.
  ASSERT_TRUE(User::close(web));
  run_events_for(100);
  EXPECT_TRUE(page.isNull());
}

TEST_F(WebWindowEngineTest, AMissingPageIsRetriedOnceAndFramesLeaveTheBoxOnTheirPage) {
  frmWeb& web = home_window();
  web.cmbHelbidea->SetText(u"");
  ASSERT_TRUE(User::type(*web.cmbHelbidea, from_utf8(address("/ezdago"))));
  ASSERT_TRUE(User::press_enter(web));
  ASSERT_TRUE(
      wait_until([&] { return server_.count("/ezdago%20%201") == 1 && !web.brwWeb->Busy(); }));
  run_events_for(1000);  // no second retry follows
  EXPECT_EQ(server_.count("/ezdago"), 1);
  EXPECT_EQ(server_.count("/ezdago%20%201"), 1);
  EXPECT_EQ(server_.count("/ezdago%20%201%20%201"), 0);
  EXPECT_EQ(to_utf8(web.cmbHelbidea->Text()), address("/ezdago%20%201"));

  web.brwWeb->Navigate(from_utf8(address("/markoak")));
  ASSERT_TRUE(wait_for_page(web, "Markoak"));
  EXPECT_EQ(to_utf8(web.cmbHelbidea->Text()), address("/markoak"));
  EXPECT_THAT(address_list(web), Contains(address("/markoak")));
  EXPECT_THAT(address_list(web), Not(Contains(address("/markoak/a"))));
  EXPECT_THAT(address_list(web), Not(Contains(address("/markoak/b"))));
}

TEST_F(WebWindowEngineTest, TheHistoryButtonsFollowTheLoadsAndASlowPageShowsTheHourglass) {
  frmWeb& web = home_window();
  ASSERT_TRUE(User::choose(*web.tbrWeb, 4));  // "Hiztegia"
  ASSERT_TRUE(wait_for_page(web, "Hiztegia"));
  ASSERT_TRUE(wait_until([&] { return web.tbrWeb->Button(u"Atzera").Enabled(); }));
  EXPECT_TRUE(web.mnuIkusiJoanAtzera->Enabled());
  EXPECT_FALSE(web.tbrWeb->Button(u"Aurrera").Enabled());

  ASSERT_TRUE(User::choose(*web.tbrWeb, 1));  // "Atzera"
  ASSERT_TRUE(wait_for_page(web, "Trobisk etxea"));
  ASSERT_TRUE(wait_until([&] { return web.tbrWeb->Button(u"Aurrera").Enabled(); }));
  EXPECT_TRUE(web.mnuIkusiJoanAurrera->Enabled());
  EXPECT_FALSE(web.tbrWeb->Button(u"Atzera").Enabled());
  EXPECT_FALSE(web.mnuIkusiJoanAtzera->Enabled());

  web.brwWeb->Navigate(from_utf8(address("/motela")));
  EXPECT_TRUE(web.brwWeb->Busy());
  // The download begins once the engine has begun the load.
  ASSERT_TRUE(wait_until([&] { return web.tbrWeb->Button(u"Gelditu").Enabled(); }));
  // The display's clock ticks the timer too; each tick while busy shows the next picture.
  const std::string shown = to_utf8(web.imgNabigatzen->Picture().name());
  desktop_.advance_clock(1000);
  EXPECT_EQ(web.MousePointer(), platform::forms::kPointerHourglass);
  EXPECT_NE(to_utf8(web.imgNabigatzen->Picture().name()), shown);
  EXPECT_TRUE(to_utf8(web.imgNabigatzen->Picture().name()).starts_with("nabigatzen"));
  ASSERT_TRUE(wait_for_page(web, "Motela"));
  desktop_.advance_clock(1000);
  EXPECT_EQ(web.MousePointer(), platform::forms::kPointerDefault);
  EXPECT_EQ(web.prgNabigatzen->Value(), 0);
}

TEST_F(WebWindowEngineTest, ALinkThatAsksForANewWindowOpensInThisWindow) {
  frmWeb& web = home_window();
  web.brwWeb->Navigate(from_utf8(address("/leihoa")));
  ASSERT_TRUE(wait_for_page(web, "Leihoa"));
  QWidget* surface = view(web).focusProxy();
  ASSERT_NE(surface, nullptr);
  QTest::mouseMove(surface, QPoint(100, 50));
  ASSERT_TRUE(
      wait_until([&] { return to_utf8(web.stbEgoera->Panel(1).Text()) == address("/hiztegia"); }));
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 50));
  ASSERT_TRUE(wait_for_page(web, "Hiztegia"));
  EXPECT_TRUE(static_cast<WebEngineBrowser&>(web.brwWeb->engine()).own_windows().empty());
  EXPECT_EQ(to_utf8(web.cmbHelbidea->Text()), address("/hiztegia"));
}

}  // namespace
}  // namespace addin
