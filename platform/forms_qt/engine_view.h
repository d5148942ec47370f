// The page widget of a browser engine that draws its pages itself (a real web view). The form
// layer knows nothing of Qt, and the form window nothing of the engine behind a browser control:
// an engine with a widget of its own also implements EngineView, and the form window asks the
// control's engine for it. An engine without one (the scripted engine of headless runs) shows
// as a blank page.
#ifndef ZZ_PLATFORM_FORMS_QT_ENGINE_VIEW_H_
#define ZZ_PLATFORM_FORMS_QT_ENGINE_VIEW_H_

#include <QWidget>

namespace platform::forms_qt {

class EngineView {
 public:
  virtual ~EngineView() = default;
  // The widget that shows the engine's page. The engine owns it for its whole life: a form
  // window borrows it, placing it where the browser control stands, and hands it back (as a
  // hidden widget without a parent) before the window goes, so that it is never deleted as the
  // window's child.
  virtual QWidget& page_widget() = 0;
};

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_ENGINE_VIEW_H_
