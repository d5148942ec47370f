// The web browser control's engine on Qt WebEngine: a QWebEngineView whose page loads real
// pages, turning the engine's signals into the browser control's ten events.
//
//   before-navigate    every navigation: at once for Navigate, from the page's navigation
//                      requests for links, forms, redirects, history and frames
//   document-complete  the page loaded (no longer busy), and each frame that completes while
//                      the page is still loading
//   navigate-error     a load that failed: an HTTP status of 400 or more, or the engine's error
//                      (unreachable host, ...) as its negative code; a stopped load is none
//   new-window         the page asks for a window; when no handler cancels, the page opens in a
//                      plain window of the engine's own
//   title, status text (the address of the hovered link), progress (0 to 100, then -1 when the
//   load ends), command states of back and forward, download begin and end (a load's start
//   and end).
//
// The engine is busy from a Navigate that no handler cancelled, as from any load the page
// begins itself, until that load ends.
//
// Every engine shares one off-the-record profile, so nothing is written to disk. The profile is
// made with the first page and ends with the application (application.h): every engine still
// alive then is released first, its pages and views before the profile, as Qt WebEngine
// requires. The engine's sandbox stays on; only a test environment that runs as root turns it
// off.
#ifndef ZZ_PLATFORM_FORMS_QT_WEB_WEB_ENGINE_BROWSER_H_
#define ZZ_PLATFORM_FORMS_QT_WEB_WEB_ENGINE_BROWSER_H_

#include <QObject>
#include <QPrinter>
#include <QString>
#include <QWebEnginePage>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/desktop.h"
#include "platform/forms/web_browser.h"
#include "platform/forms_qt/engine_view.h"
#include "platform/forms_qt_web/browser_dialogs.h"

class QWebEngineLoadingInfo;
class QWebEngineView;

namespace platform::forms_qt_web {

class EnginePage;

class WebEngineBrowser : public forms::BrowserEngine, public forms_qt::EngineView {
 public:
  // An engine reporting to `events`, asking its user through `dialogs`. Requires the
  // QApplication of an ApplicationScope (application.h).
  WebEngineBrowser(forms::BrowserEvents& events, std::shared_ptr<BrowserDialogs> dialogs);
  // Releases the engine.
  ~WebEngineBrowser() override;
  WebEngineBrowser(const WebEngineBrowser&) = delete;
  WebEngineBrowser& operator=(const WebEngineBrowser&) = delete;

  // Destroys the engine's Qt objects, after a print under way (bounded): the windows it opened
  // itself, then its view with its page, then its printer; nothing is reported to `events`
  // from then on. A released engine loads nothing, is not busy and shows no page; view() and
  // page_widget() must not be called on it. Releasing twice does nothing.
  void release();
  bool released() const { return view_ == nullptr; }

  // Navigates to `address`: a URL, or a local file's path; an empty address does nothing.
  void navigate(const Text& address) override;
  // Back and forward do nothing without history.
  void go_back() override;
  void go_forward() override;
  void stop() override;
  void refresh() override;
  // Runs a command of forms::kCommandSaveAs ... kCommandSelectAll; any other command raises
  // kInvalidProcedureCall. Save as, page setup and properties ask through the dialogs; print
  // asks with forms::kExecPromptUser and prints at once with forms::kExecDefault.
  void exec(int32_t command, int32_t option) override;
  bool busy() const override { return busy_; }
  Text location() const override;

  // The view that shows the page; whoever shows the browser control puts it in its place.
  // Requires the engine not released.
  QWebEngineView& view() const { return *view_; }
  QWidget& page_widget() override;
  // The windows the engine opened itself for pages that asked for one.
  const std::vector<std::unique_ptr<QWebEngineView>>& own_windows() const { return own_windows_; }

 private:
  friend class EnginePage;

  // From the page.
  void loading_changed(const QWebEngineLoadingInfo& info);
  bool navigation_requested(const QUrl& url, int type, bool main_frame);
  QWebEngineView* window_requested();
  void frame_completed(const QString& address);
  void page_loaded(const QUrl& url);
  void load_ended();
  void report_command_states();
  // Triggers the page's `action`, unless the engine is released.
  void trigger(QWebEnginePage::WebAction action);

  forms::BrowserEvents& events_;
  std::shared_ptr<BrowserDialogs> dialogs_;
  // The receiver of every connection to the page and the view: destroyed first, it cuts them
  // all at once.
  std::unique_ptr<QObject> receiver_;
  std::unique_ptr<QWebEngineView> view_;
  EnginePage* page_ = nullptr;  // owned by view_
  std::vector<std::unique_ptr<QWebEngineView>> own_windows_;
  std::unique_ptr<QPrinter> printer_;
  bool printing_ = false;
  bool busy_ = false;
  bool load_asked_ = false;            // a Navigate whose load has not begun yet
  int load_ = 0;                       // counts the loads begun
  std::set<QString> frames_reported_;  // the frames of this load told complete
  bool navigate_reported_ = false;     // before-navigate of the typed navigation already reported
  int back_state_ = -1;                // last reported state of back and forward, -1 for none
  int forward_state_ = -1;
};

// Returns why the engine cannot start in this process, or an empty text. Run as root, the
// engine refuses to start its sandbox and ends the whole process at the first page, so as
// root it needs the sandbox turned off: QTWEBENGINE_DISABLE_SANDBOX set, or --no-sandbox in
// QTWEBENGINE_CHROMIUM_FLAGS.
std::string engine_start_problem();

// Returns a factory of WebEngine engines for Desktop::set_browser_engine_factory; every engine
// asks its user through `dialogs`.
forms::BrowserEngineFactory web_engine_factory(
    std::shared_ptr<BrowserDialogs> dialogs = qt_browser_dialogs());

}  // namespace platform::forms_qt_web

#endif  // ZZ_PLATFORM_FORMS_QT_WEB_WEB_ENGINE_BROWSER_H_
