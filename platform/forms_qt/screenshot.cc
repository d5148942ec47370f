// Screenshots through QWidget::grab.
#include "platform/forms_qt/screenshot.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "platform/forms_qt/application.h"
#include "platform/forms_qt/form_window.h"
#include "platform/forms_qt/qt_display.h"

namespace platform::forms_qt {
namespace {

constexpr int kEnginePageDrawMs = 500;

}  // namespace

QImage grab_form(forms::Form& form) {
  const QtDisplay* display = QtDisplay::in_use();
  FormWindow* window = display != nullptr ? display->window_of(form) : nullptr;
  std::unique_ptr<FormWindow> own;
  if (window == nullptr) {
    own = std::make_unique<FormWindow>(form);
    window = own.get();
    // Drawn as shown, off the screen's visible part and without taking the focus.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->move(-10000, -10000);
    window->show();
  }
  QApplication::processEvents();
  if (own != nullptr && window->shows_engine_page()) {
    // An engine draws its page in its own time once the page is shown; a page that was hidden
    // until now gets a moment for its first frames.
    QEventLoop loop;
    QTimer::singleShot(kEnginePageDrawMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  QImage image = window->grab().toImage();
  if (own != nullptr) own->detach();
  return image;
}

bool write_form_screenshot(forms::Desktop& desktop, const Text& form_name, const std::string& path,
                           std::string* problem) {
  forms::Form* form = desktop.find_form(form_name);
  if (form == nullptr) {
    *problem = "no form " + to_utf8(form_name) + " is loaded";
    return false;
  }
  ensure_application(true);
  QImage image = grab_form(*form);
  if (!image.save(QString::fromStdString(path), "PNG")) {
    *problem = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace platform::forms_qt
