// Tests of the browser engine on Qt WebEngine against pages that a loopback server serves: the
// events of real loads in their order, the escaped query, frames, HTTP and connection errors,
// stopping a slow page, the history, a link that asks for a window, and the page's commands.
#include "platform/forms_qt_web/web_engine_browser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <algorithm>

#include "platform/errors/runtime_error.h"
#include "platform/forms_qt_web/testing/dictionary_site.h"
#include "platform/forms_qt_web/testing/loopback_server.h"
#include "platform/forms_qt_web/testing/wait.h"

namespace platform::forms_qt_web {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Records the engine's reports one line each, except progress, which it keeps apart.
class RecordedEvents : public forms::BrowserEvents {
 public:
  // Returning false cancels no navigation, so every navigation goes ahead while its address is
  // logged.
  bool before_navigate(const Text& address) override {
    log.push_back("before " + to_utf8(address));
    return false;
  }
  void document_complete(const Text& address) override {
    // The " busy" suffix tells a frame's complete, reported while the page still loads, from the
    // page's own complete, reported once the engine is idle. It reads `engine`, so `engine` must
    // be set before the first report; the fixture sets it in its constructor.
    log.push_back("complete " + to_utf8(address) + (engine->busy() ? " busy" : ""));
  }
  void navigate_error(const Text& address, int32_t status) override {
    log.push_back("error " + to_utf8(address) + " " + std::to_string(status));
  }
  // The answer is `cancel_new_window`, true by default, so a page's request for a window is
  // refused until a test clears it.
  bool new_window() override {
    log.push_back("new window");
    return cancel_new_window;
  }
  void title_change(const Text& title) override { log.push_back("title " + to_utf8(title)); }
  // Only the latest status text is kept, each report overwriting the last, so a test can wait for
  // the hovered link's address.
  void status_text_change(const Text& text) override { status = to_utf8(text); }
  // Progress goes to its own list, not the log. Every report must give 100 as its maximum.
  void progress_change(int32_t progress, int32_t maximum) override {
    progress_values.push_back(progress);
    EXPECT_EQ(maximum, 100);
  }
  // Any command other than back is taken as forward.
  void command_state_change(int32_t command, bool enabled) override {
    (command == forms::kCommandStateBack ? back : forward) = enabled;
  }
  void download_begin() override { log.push_back("begin"); }
  // Each download-complete bumps `loads_ended`; tests note its value before a navigation and wait
  // for it to grow.
  void download_complete() override {
    log.push_back("end");
    ++loads_ended;
  }

  // The lines that begin with `word`.
  std::vector<std::string> lines(const std::string& word) const {
    // A line must begin with `word` and a space. So "new" finds "new window", while "begin" and
    // "end" lines, which have no space, are never found this way.
    std::vector<std::string> found;
    for (const auto& line : log) {
      if (line.starts_with(word + " ")) found.push_back(line);
    }
    return found;
  }

  WebEngineBrowser* engine = nullptr;
  std::vector<std::string> log;
  std::vector<int32_t> progress_values;
  std::string status;
  bool back = false;
  bool forward = false;
  bool cancel_new_window = true;
  int loads_ended = 0;
};

// Answers for the user: a file to save in, a PDF file to print to, and a note of each dialog.
class AnsweringDialogs : public BrowserDialogs {
 public:
  // The suggested name is logged, then `save_as` is returned. It is empty until a test sets a
  // path, and the engine takes an empty answer as a cancelled dialog.
  std::optional<QString> save_file(QWidget*, const QString& suggested) override {
    asked.push_back("save " + suggested.toStdString());
    return save_as;
  }
  bool page_setup(QWidget*, QPrinter&) override {
    asked.push_back("page setup");
    return true;
  }
  bool print(QWidget*, QPrinter& printer) override {
    asked.push_back("print");
    // The printer is sent to a PDF file at `print_to`, so the print test can check that a file
    // with content appears.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(print_to);
    return true;
  }
  void properties(QWidget*, const QString& title, const QUrl& url) override {
    asked.push_back("properties " + title.toStdString() + " " + url.toString().toStdString());
  }

  std::vector<std::string> asked;
  std::optional<QString> save_as;
  QString print_to;
};

class WebEngineBrowserTest : public testing::Test {
 protected:
  // Members start in declaration order: server_, events_, dialogs_, engine_. So the engine is
  // built after the events and dialogs it uses. It is destroyed first, before them and before the
  // server it loads from.
  WebEngineBrowserTest()
      : dialogs_(std::make_shared<AnsweringDialogs>()),
        engine_(std::make_unique<WebEngineBrowser>(events_, dialogs_)) {
    // This must come before any load, since document_complete asks the engine whether it is busy.
    events_.engine = engine_.get();
    // A sized, shown view gives the mouse tests a laid-out page to hit at (100, 50).
    engine_->view().resize(800, 600);
    engine_->view().show();
  }

  std::string address(const std::string& path) const { return server_.base() + path; }
  Text text(const std::string& path) const { return from_utf8(address(path)); }

  // Navigates to `path` and waits until the load has ended.
  void load(const std::string& path) {
    // Both a new load end and an idle engine are awaited. A load's end can be counted while a
    // later Navigate still keeps the engine busy.
    const int ended = events_.loads_ended;
    engine_->navigate(text(path));
    ASSERT_TRUE(wait_until([&] { return events_.loads_ended > ended && !engine_->busy(); }))
        << path;
  }

  LoopbackServer server_{dictionary_site};
  RecordedEvents events_;
  std::shared_ptr<AnsweringDialogs> dialogs_;
  std::unique_ptr<WebEngineBrowser> engine_;
};

// Released with a load under way (as before the application ends), the engine reports nothing
// more, is not busy, and does nothing it is asked; releasing again does nothing either.
TEST_F(WebEngineBrowserTest, AReleasedEngineReportsNothingMoreAndDoesNothing) {
  load("/");
  // The slow page keeps a load under way, so release happens mid-load.
  engine_->navigate(text("/motela"));
  ASSERT_TRUE(engine_->busy());
  // The log and the progress count are copied before release and compared after the event loop has
  // run for 500 ms. Any signal arriving late would show up as a difference.
  const std::vector<std::string> logged = events_.log;
  const size_t progress = events_.progress_values.size();
  engine_->release();
  EXPECT_TRUE(engine_->released());
  EXPECT_FALSE(engine_->busy());
  // A released engine shows no page, so its location is empty.
  EXPECT_EQ(engine_->location(), Text());
  engine_->navigate(text("/hiztegia"));
  engine_->go_back();
  engine_->refresh();
  // These calls on a released engine must neither report nor throw; SelectAll is a known command
  // here, so no error is expected.
  engine_->exec(forms::kCommandSelectAll, forms::kExecDefault);
  engine_->release();
  run_events_for(500);
  EXPECT_EQ(events_.log, logged);
  EXPECT_EQ(events_.progress_values.size(), progress);
  EXPECT_FALSE(engine_->busy());
}

TEST_F(WebEngineBrowserTest, ALoadReportsItsEventsInTheBrowsersOrder) {
  engine_->navigate(text("/"));
  // before-navigate is reported inside navigate itself, before the event loop runs even once.
  ASSERT_THAT(events_.log, ElementsAre("before " + address("/")));  // at once
  ASSERT_TRUE(wait_until([&] { return events_.loads_ended == 1; }));
  std::vector<std::string> order = events_.log;
  // Title lines are dropped from the order check and checked apart at the next step.
  std::erase_if(order, [](const std::string& line) { return line.starts_with("title "); });
  EXPECT_THAT(order,
              ElementsAre("before " + address("/"), "begin", "complete " + address("/"), "end"));
  EXPECT_THAT(events_.lines("title"), Contains("title Trobisk etxea"));
  EXPECT_FALSE(engine_->busy());
  EXPECT_EQ(to_utf8(engine_->location()), address("/"));
  ASSERT_FALSE(events_.progress_values.empty());
  // Progress ends with -1 once the load ends, after reaching 100 somewhere before.
  EXPECT_EQ(events_.progress_values.back(), -1);
  EXPECT_THAT(events_.progress_values, Contains(100));
  // The page must be fetched exactly once.
  EXPECT_EQ(server_.count("/"), 1);
}

// Busy from Navigate on, as the platform's browser is, even before the engine begins the
// load; a second Navigate before the first load ends keeps it busy until the second ends; a
// move to an anchor of the page shown is no load.
TEST_F(WebEngineBrowserTest, TheEngineIsBusyFromNavigateUntilTheLoadEnds) {
  engine_->navigate(text("/motela"));
  EXPECT_TRUE(engine_->busy());
  ASSERT_TRUE(
      wait_until([&] { return std::count(events_.log.begin(), events_.log.end(), "begin"); }));
  engine_->navigate(text("/hiztegia"));
  EXPECT_TRUE(engine_->busy());
  // idle_too_soon catches any moment where the engine is idle but not yet at /hiztegia, that is,
  // busy dropping between the first load's end and the second's.
  bool idle_too_soon = false;
  ASSERT_TRUE(wait_until([&] {
    if (!engine_->busy() && to_utf8(engine_->location()) != address("/hiztegia")) {
      idle_too_soon = true;
    }
    return !engine_->busy();
  })) << testing::PrintToString(events_.log);
  EXPECT_FALSE(idle_too_soon);
  EXPECT_EQ(to_utf8(engine_->location()), address("/hiztegia"));
  EXPECT_EQ(events_.lines("complete").back(), "complete " + address("/hiztegia"));

  // A move to an anchor of the shown page starts no load, so busy stays false at once and after
  // the location changes.
  engine_->navigate(text("/hiztegia#sarrera"));
  EXPECT_FALSE(engine_->busy());
  ASSERT_TRUE(wait_until([&] { return engine_->location() == text("/hiztegia#sarrera"); }));
  EXPECT_FALSE(engine_->busy());

  // Busy still while the engine takes up the load: a display's event loop runs meanwhile.
  engine_->navigate(text("/"));
  ASSERT_TRUE(wait_until([&] { return !engine_->busy(); }));
  EXPECT_EQ(events_.lines("complete").back(), "complete " + address("/"));
}

TEST_F(WebEngineBrowserTest, AHeadwordPageIsAskedByItsEscapedQuery) {
  // The escaped query must reach the server exactly as written, counted once under this path; the
  // title shows what the server made of it.
  const std::string query = "/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus=%D1andua%20%26%20b";
  load(query);
  EXPECT_EQ(server_.count(query), 1);
  EXPECT_THAT(events_.lines("title"), Contains("title eusk Ñandua & b"));
  // One complete, and its address keeps the query escaped as asked.
  EXPECT_THAT(events_.lines("complete"), ElementsAre("complete " + address(query)));
}

TEST_F(WebEngineBrowserTest, FramesCompleteWhileThePageIsBusyAndThePageLast) {
  load("/markoak");
  const auto completes = events_.lines("complete");
  ASSERT_FALSE(completes.empty());
  EXPECT_EQ(completes.back(), "complete " + address("/markoak"));
  // Every complete but the last is a frame's. They are sorted because the two frames may complete
  // in either order.
  std::vector<std::string> frames(completes.begin(), completes.end() - 1);
  std::sort(frames.begin(), frames.end());
  EXPECT_THAT(frames, ElementsAre("complete " + address("/markoak/a") + " busy",
                                  "complete " + address("/markoak/b") + " busy"));
  // Every frame's navigation began with its own before-navigate.
  EXPECT_THAT(events_.lines("before"), Contains("before " + address("/markoak/a")));
  EXPECT_THAT(events_.lines("before"), Contains("before " + address("/markoak/b")));
}

TEST_F(WebEngineBrowserTest, HttpErrorsAndUnreachableHostsAreNavigationErrors) {
  load("/ezdago");
  // A 404 is reported as an error with that status. The failed load reports no document-complete.
  EXPECT_THAT(events_.lines("error"), ElementsAre("error " + address("/ezdago") + " 404"));
  EXPECT_THAT(events_.lines("complete"), IsEmpty());

  // Port 1 of the loopback address: nothing listens there.
  const int ended = events_.loads_ended;
  engine_->navigate(u"http://127.0.0.1:1/");
  // Only the load's end is awaited; an unreachable host still ends its load with
  // download-complete.
  ASSERT_TRUE(wait_until([&] { return events_.loads_ended > ended; }));
  const auto errors = events_.lines("error");
  ASSERT_EQ(errors.size(), 2u);
  // An engine error is reported with a negative status, so the line carries "-" after the address.
  EXPECT_TRUE(errors[1].starts_with("error http://127.0.0.1:1/ -")) << errors[1];
}

TEST_F(WebEngineBrowserTest, AStoppedSlowPageEndsWithoutAnError) {
  engine_->navigate(text("/motela"));
  ASSERT_TRUE(wait_until([&] { return engine_->busy(); }));
  // After 500 ms the slow page is still loading, so stop acts on a live load.
  run_events_for(500);
  EXPECT_TRUE(engine_->busy());
  engine_->stop();
  ASSERT_TRUE(wait_until([&] { return !engine_->busy(); }));
  EXPECT_THAT(events_.lines("error"), IsEmpty());
  EXPECT_THAT(events_.lines("complete"), IsEmpty());
  // The stopped load ends with download-complete, with no error and no complete before it.
  EXPECT_EQ(events_.log.back(), "end");
}

TEST_F(WebEngineBrowserTest, BackAndForwardFollowTheHistory) {
  load("/");
  EXPECT_FALSE(events_.back);
  load("/hiztegia");
  // Command states are reported asynchronously, so back is awaited rather than read at once.
  EXPECT_TRUE(wait_until([&] { return events_.back; }));
  EXPECT_FALSE(events_.forward);

  const int ended = events_.loads_ended;
  engine_->go_back();
  ASSERT_TRUE(wait_until([&] { return events_.loads_ended > ended && !engine_->busy(); }));
  EXPECT_EQ(to_utf8(engine_->location()), address("/"));
  EXPECT_TRUE(wait_until([&] { return events_.forward && !events_.back; }));
  // Going back is a navigation too, and reports its own before-navigate for "/".
  EXPECT_EQ(events_.lines("before").back(), "before " + address("/"));

  engine_->go_back();  // no history left: nothing happens
  run_events_for(300);
  EXPECT_EQ(to_utf8(engine_->location()), address("/"));
}

TEST_F(WebEngineBrowserTest, ALinkThatAsksForAWindowIsReportedAndOpensOnlyWhenNotCancelled) {
  load("/leihoa");
  // The view's focus proxy is the widget that receives the mouse events aimed at the page.
  QWidget* surface = engine_->view().focusProxy();
  ASSERT_NE(surface, nullptr);
  QTest::mouseMove(surface, QPoint(100, 50));
  // Hovering the link at (100, 50) of /leihoa makes the status text that link's address.
  ASSERT_TRUE(wait_until([&] { return events_.status == address("/hiztegia"); })) << events_.status;

  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 50));
  ASSERT_TRUE(wait_until([&] { return !events_.lines("new").empty(); }));
  run_events_for(300);
  // The first click is cancelled by the handler, so after 300 ms no window of the engine's own
  // exists.
  EXPECT_THAT(engine_->own_windows(), IsEmpty());

  events_.cancel_new_window = false;
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 50));
  // Once cancel_new_window is false, the click opens exactly one window of the engine's own.
  ASSERT_TRUE(wait_until([&] { return engine_->own_windows().size() == 1; }));
  QWebEngineView& opened = *engine_->own_windows()[0];
  EXPECT_TRUE(
      wait_until([&] { return opened.url().toString().toStdString() == address("/hiztegia"); }));
  // The page opens in the new window, while the main view stays on /leihoa.
  EXPECT_EQ(to_utf8(engine_->location()), address("/leihoa"));
}

TEST_F(WebEngineBrowserTest, CommandsRunOnThePageAndAskThroughTheDialogs) {
  load("/");
  engine_->exec(forms::kCommandSelectAll, forms::kExecDefault);
  engine_->exec(forms::kCommandCopy, forms::kExecDefault);
  EXPECT_TRUE(wait_until([] { return QApplication::clipboard()->text().contains("Etxea"); }))
      << QApplication::clipboard()->text().toStdString();

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // save_as is still empty here, so the dialog counts as cancelled. Both asks are logged with the
  // same suggested name, built from the page's title.
  engine_->exec(forms::kCommandSaveAs, forms::kExecDefault);  // cancelled: nothing saved
  dialogs_->save_as = folder.filePath("etxea.html");
  engine_->exec(forms::kCommandSaveAs, forms::kExecDefault);
  ASSERT_TRUE(wait_until([&] {
    QFile file(*dialogs_->save_as);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("Trobisk etxea");
  }));

  dialogs_->print_to = folder.filePath("etxea.pdf");
  // With kExecPromptUser, print asks through the dialogs' print, which sends the output to the PDF
  // file.
  engine_->exec(forms::kCommandPrint, forms::kExecPromptUser);
  ASSERT_TRUE(wait_until([&] { return QFile(dialogs_->print_to).size() > 0; }));

  engine_->exec(forms::kCommandPageSetup, forms::kExecDefault);
  engine_->exec(forms::kCommandProperties, forms::kExecDefault);
  // The dialogs are asked in the order the commands ran. Properties is given the page's title and
  // address.
  EXPECT_THAT(dialogs_->asked,
              ElementsAre("save Trobisk etxea.html", "save Trobisk etxea.html", "print",
                          "page setup", "properties Trobisk etxea " + address("/")));
  try {
    // A command outside SaveAs through SelectAll throws a RuntimeError, whose number must be 5.
    engine_->exec(99, forms::kExecDefault);
    ADD_FAILURE() << "an unknown command ran";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 5);
  }
}

}  // namespace
}  // namespace platform::forms_qt_web
