// The browser engine on Qt WebEngine.
#include "platform/forms_qt_web/web_engine_browser.h"

#include <unistd.h>
#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUuid>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "platform/forms/form_errors.h"
#include "platform/forms_qt/application.h"

namespace platform::forms_qt_web {
namespace {

constexpr int kPrintWaitMilliseconds = 30000;

Text to_text(const QString& text) { return text.toStdU16String(); }
Text to_text(const QUrl& url) { return to_text(QString::fromLatin1(url.toEncoded())); }

// Frames report their completion through the console, marked by a word that pages cannot
// know: the script runs in a world of its own, out of the pages' reach.
const QString& frame_mark() {
  static const QString mark =
      QStringLiteral("zz-frame-complete-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  return mark;
}

// The engines alive, which the end of the application releases.
std::vector<WebEngineBrowser*>& live_engines() {
  static std::vector<WebEngineBrowser*> engines;
  return engines;
}

QWebEngineProfile*& profile_made() {
  static QWebEngineProfile* profile = nullptr;
  return profile;
}

// Before the application ends: every page and view first, then what their deletion left to the
// event loop, then the profile.
void end_of_the_engines() {
  const std::vector<WebEngineBrowser*> engines = live_engines();
  for (WebEngineBrowser* engine : engines) engine->release();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete profile_made();
  profile_made() = nullptr;
}

// The one profile of every engine: off the record, with the script that tells of frames. Made
// with the first page, it ends with the application, after every page.
QWebEngineProfile& shared_profile() {
  QWebEngineProfile*& profile = profile_made();
  if (profile == nullptr) {
    profile = new QWebEngineProfile();
    QWebEngineScript script;
    script.setName(QStringLiteral("zz-frames"));
    script.setInjectionPoint(QWebEngineScript::Deferred);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QStringLiteral("if (window !== window.top) console.log('%1 ' + "
                                        "location.href);")
                             .arg(frame_mark()));
    profile->scripts()->insert(script);
    forms_qt::before_application_ends(end_of_the_engines);
  }
  return *profile;
}

}  // namespace

// The page: hands navigation requests, window requests and frame completions to its engine.
class EnginePage : public QWebEnginePage {
 public:
  EnginePage(WebEngineBrowser& browser, QObject* parent)
      : QWebEnginePage(&shared_profile(), parent), browser_(browser) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool main_frame) override {
    return browser_.navigation_requested(url, type, main_frame);
  }

  QWebEnginePage* createWindow(WebWindowType) override {
    QWebEngineView* view = browser_.window_requested();
    return view == nullptr ? nullptr : view->page();
  }

  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                const QString&) override {
    const QString& mark = frame_mark();
    if (message.startsWith(mark + QLatin1Char(' '))) {
      browser_.frame_completed(message.mid(mark.size() + 1));
    }
  }

 private:
  WebEngineBrowser& browser_;
};

WebEngineBrowser::WebEngineBrowser(forms::BrowserEvents& events,
                                   std::shared_ptr<BrowserDialogs> dialogs)
    : events_(events),
      dialogs_(std::move(dialogs)),
      receiver_(std::make_unique<QObject>()),
      view_(std::make_unique<QWebEngineView>()),
      printer_(std::make_unique<QPrinter>()) {
  live_engines().push_back(this);
  page_ = new EnginePage(*this, view_.get());
  view_->setPage(page_);
  QObject* receiver = receiver_.get();

  QObject::connect(page_, &QWebEnginePage::loadingChanged, receiver,
                   [this](const QWebEngineLoadingInfo& info) { loading_changed(info); });
  QObject::connect(page_, &QWebEnginePage::loadProgress, receiver,
                   [this](int progress) { events_.progress_change(progress, 100); });
  QObject::connect(page_, &QWebEnginePage::titleChanged, receiver,
                   [this](const QString& title) { events_.title_change(to_text(title)); });
  QObject::connect(page_, &QWebEnginePage::linkHovered, receiver, [this](const QString& address) {
    events_.status_text_change(to_text(address));
  });
  for (QWebEnginePage::WebAction action : {QWebEnginePage::Back, QWebEnginePage::Forward}) {
    QObject::connect(page_->action(action), &QAction::changed, receiver,
                     [this] { report_command_states(); });
  }
  QObject::connect(view_.get(), &QWebEngineView::printFinished, receiver,
                   [this](bool) { printing_ = false; });
}

WebEngineBrowser::~WebEngineBrowser() {
  release();
  std::erase(live_engines(), this);
}

void WebEngineBrowser::release() {
  if (released()) return;
  // The printer must outlive a print under way, which the engine writes from a thread of its
  // own; the wait is bounded.
  if (printing_) {
    QEventLoop loop;
    QObject::connect(view_.get(), &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kPrintWaitMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // Nothing reaches the browser control from here on: the connections go with their receiver,
  // and a script result that the page's end delivers belongs to no load of ours.
  receiver_.reset();
  ++load_;
  busy_ = false;
  own_windows_.clear();
  view_.reset();
  page_ = nullptr;
  printer_.reset();
}

void WebEngineBrowser::loading_changed(const QWebEngineLoadingInfo& info) {
  switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
      ++load_;
      frames_reported_.clear();
      busy_ = true;
      events_.download_begin();
      report_command_states();
      return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
      load_ended();
      return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
      if (info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain ||
          info.errorCode() < 400) {
        page_loaded(info.url());
        return;
      }
      break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
      break;
  }
  load_ended();
  events_.navigate_error(to_text(info.url()), info.errorCode());
}

void WebEngineBrowser::navigate(const Text& address) {
  if (released()) return;
  const QUrl url = QUrl::fromUserInput(QString::fromStdU16String(address));
  if (!url.isValid()) return;
  if (events_.before_navigate(to_text(url))) return;
  navigate_reported_ = true;
  // A move to an anchor of the page shown begins no load, so it leaves the engine as it is.
  const bool within_page =
      url.hasFragment() && !page_->isLoading() &&
      url.adjusted(QUrl::RemoveFragment) == page_->url().adjusted(QUrl::RemoveFragment);
  if (!within_page) busy_ = true;
  page_->load(url);
}

QWidget& WebEngineBrowser::page_widget() { return *view_; }

void WebEngineBrowser::go_back() { trigger(QWebEnginePage::Back); }
void WebEngineBrowser::go_forward() { trigger(QWebEnginePage::Forward); }
void WebEngineBrowser::stop() { trigger(QWebEnginePage::Stop); }
void WebEngineBrowser::refresh() { trigger(QWebEnginePage::Reload); }

void WebEngineBrowser::trigger(QWebEnginePage::WebAction action) {
  if (!released()) page_->triggerAction(action);
}

void WebEngineBrowser::exec(int32_t command, int32_t option) {
  if (released()) return;
  switch (command) {
    case forms::kCommandSaveAs: {
      const QString name = page_->title().isEmpty() ? page_->url().fileName() : page_->title();
      if (const auto file = dialogs_->save_file(view_.get(), name + QStringLiteral(".html"))) {
        page_->save(*file, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
      }
      return;
    }
    case forms::kCommandPageSetup:
      dialogs_->page_setup(view_.get(), *printer_);
      return;
    case forms::kCommandPrint:
      // One print at a time: the printer is busy until the engine has printed.
      if (printing_) return;
      if (option == forms::kExecPromptUser && !dialogs_->print(view_.get(), *printer_)) return;
      printing_ = true;
      view_->print(printer_.get());
      return;
    case forms::kCommandProperties:
      dialogs_->properties(view_.get(), page_->title(), page_->url());
      return;
    case forms::kCommandCut:
      trigger(QWebEnginePage::Cut);
      return;
    case forms::kCommandCopy:
      trigger(QWebEnginePage::Copy);
      return;
    case forms::kCommandPaste:
      trigger(QWebEnginePage::Paste);
      return;
    case forms::kCommandSelectAll:
      trigger(QWebEnginePage::SelectAll);
      return;
    default:
      forms::raise_form_error(forms::kInvalidProcedureCall);
  }
}

Text WebEngineBrowser::location() const {
  return released() || page_->url().isEmpty() ? Text() : to_text(page_->url());
}

// The typed navigation was told at Navigate; a reload is no new navigation.
bool WebEngineBrowser::navigation_requested(const QUrl& url, int type, bool main_frame) {
  if (type == QWebEnginePage::NavigationTypeTyped && main_frame && navigate_reported_) {
    navigate_reported_ = false;
    return true;
  }
  if (type == QWebEnginePage::NavigationTypeReload) return true;
  return !events_.before_navigate(to_text(url));
}

QWebEngineView* WebEngineBrowser::window_requested() {
  if (events_.new_window()) return nullptr;
  auto view = std::make_unique<QWebEngineView>();
  view->setPage(new QWebEnginePage(&shared_profile(), view.get()));
  view->resize(800, 600);
  view->show();
  own_windows_.push_back(std::move(view));
  return own_windows_.back().get();
}

// A frame that completes after its page is a frame's own navigation, which this browser
// does not report.
void WebEngineBrowser::frame_completed(const QString& address) {
  if (!busy_ || !frames_reported_.insert(address).second) return;
  events_.document_complete(to_text(QUrl(address)));
}

// The page has loaded, its frames with it; a frame whose report is still on its way is told
// from the page's own list of frames first, so that every frame comes before its page.
void WebEngineBrowser::page_loaded(const QUrl& url) {
  static const QString kFrames = QStringLiteral(
      "Array.from(window.frames, f => { try { return f.location.href; } catch (e) { return ''; "
      "} })");
  page_->runJavaScript(kFrames, QWebEngineScript::ApplicationWorld,
                       [this, url, load = load_](const QVariant& result) {
                         if (load != load_) return;  // a newer load has begun
                         for (const QVariant& frame : result.toList()) {
                           if (!frame.toString().isEmpty()) frame_completed(frame.toString());
                         }
                         report_command_states();
                         busy_ = false;
                         events_.progress_change(-1, 100);
                         events_.document_complete(to_text(url));
                         events_.download_complete();
                       });
}

void WebEngineBrowser::load_ended() {
  report_command_states();
  busy_ = false;
  events_.progress_change(-1, 100);
  events_.download_complete();
}

// Tells the states of back and forward that changed since last told; the first time, both.
void WebEngineBrowser::report_command_states() {
  const struct {
    int32_t command;
    QWebEnginePage::WebAction action;
    int& last;
  } commands[] = {{forms::kCommandStateBack, QWebEnginePage::Back, back_state_},
                  {forms::kCommandStateForward, QWebEnginePage::Forward, forward_state_}};
  for (const auto& c : commands) {
    const bool enabled = page_->action(c.action)->isEnabled();
    if (c.last == static_cast<int>(enabled)) continue;
    c.last = enabled;
    events_.command_state_change(c.command, enabled);
  }
}

std::string engine_start_problem() {
  if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
      qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QStringLiteral("--no-sandbox"))) {
    return "";
  }
  return "the browser engine does not start as root with its sandbox on, and ends the run at "
         "the first page; to run it as root without the sandbox (a test machine's "
         "environment, never a user's), set QTWEBENGINE_DISABLE_SANDBOX=1";
}

forms::BrowserEngineFactory web_engine_factory(std::shared_ptr<BrowserDialogs> dialogs) {
  return [dialogs = std::move(dialogs)](forms::BrowserEvents& events) {
    return std::make_unique<WebEngineBrowser>(events, dialogs);
  };
}

}  // namespace platform::forms_qt_web
