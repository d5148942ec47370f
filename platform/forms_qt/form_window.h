// The window of one form on Qt Widgets: a top-level window of the form's client size with one
// widget per control at its place (twips at 15 to a pixel), mirroring the model.
//
// The model is the one source of truth. The window attaches as the form's observer and
// mirrors each change into its widgets; each real input (a click, a double-click, a key, a
// choice in a list, the close box, minimizing) goes to the model as the user action of
// user_actions.h, which raises the platform's events in the platform's order; the widgets then
// show whatever the model became. Qt never changes a widget's state on its own where the
// model holds that state: those inputs are taken before the widget sees them.
//
// A web browser control shows its engine's own page widget when the engine has one
// (engine_view.h): the window borrows it for the control's place, size and visibility, leaves
// the page's input to it, and hands it back to its engine in detach() or when the window goes.
#ifndef ZZ_PLATFORM_FORMS_QT_FORM_WINDOW_H_
#define ZZ_PLATFORM_FORMS_QT_FORM_WINDOW_H_

#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/toolbar.h"

namespace platform::forms_qt {

class FormWindow : public QWidget, public forms::FormObserver {
 public:
  // Makes the window of the loaded form `form`, hidden until the form is visible, and attaches
  // it to the form. Requires a QApplication, and the form to stay loaded while the window
  // lives (the display drops the window when the form unloads).
  explicit FormWindow(forms::Form& form);
  ~FormWindow() override;

  forms::Form& form() const { return form_; }
  // Stops mirroring, hides the window and hands the borrowed page widgets back to their
  // engines, as its form is being unloaded; the display then deletes it once the event under
  // way has returned.
  void detach();
  bool detached() const { return detached_; }
  // The widget of `control`, or nullptr for a control without one (timers, image lists, the
  // open dialog).
  QWidget* widget_of(const forms::Control& control) const;
  // Whether the window shows a page widget of a browser engine.
  bool shows_engine_page() const { return !borrowed_.empty(); }
  // The control area of the window: the form's client area, below the menu bar if any.
  QWidget* client() const { return client_; }

  void form_changed(forms::Form& form, forms::Change change) override;
  void control_changed(forms::Control& control, forms::Change change) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  void build_menus();
  QWidget* make_widget(forms::Control& control, QWidget* parent);
  QWidget* browser_widget(forms::Control& control, QWidget* parent);
  void give_back_pages();
  void watch(QWidget* widget, forms::Control& control);
  QWidget* container_widget(const forms::Control& control) const;

  // Mirroring of the model.
  void mirror_form();
  void mirror(forms::Control& control, forms::Change change);
  void mirror_visibility();
  void mirror_focus();
  void mirror_window_state();
  void place_window();
  void mirror_menu(const forms::Menu& item);
  void mirror_toolbar(forms::Toolbar& model, QToolBar* bar);

  // Input: each returns whether it took the event.
  bool key_press(forms::Control* control, QKeyEvent* event);
  bool text_key(forms::Control& control, QKeyEvent* event);
  bool list_key(forms::Control& control, QKeyEvent* event);
  bool list_mouse(forms::Control& control, QWidget* watched, QMouseEvent* event);
  bool rich_text_mouse(forms::Control& control, QWidget* watched, QMouseEvent* event);
  bool tab_mouse(forms::Control& control, QWidget* watched, QMouseEvent* event);
  void text_selected(forms::Control& control, QLineEdit* edit);
  // Runs one user action on the model, reporting a run-time error that no trap of the
  // add-in caught in a message box (the window stays usable), then shows `control` (when
  // given) as the model has it, since the widget may have changed itself meanwhile.
  void act(forms::Control* control, const std::function<void()>& action);

  forms::Form& form_;
  QMenuBar* menu_bar_ = nullptr;
  QWidget* client_ = nullptr;
  std::map<const forms::Control*, QWidget*> widgets_;
  std::map<QObject*, forms::Control*> owners_;  // each watched widget and its parts
  std::map<const forms::Menu*, QAction*> menu_actions_;
  std::vector<QPointer<QWidget>> borrowed_;  // the engines' page widgets shown here
  int mirroring_ = 0;     // > 0 while the view writes into widgets from the model
  bool centred_ = false;  // the window was centred since the form's last load
  int rich_anchor_ = -1;  // where a mouse press in a rich text box began
  bool detached_ = false;
};

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_FORM_WINDOW_H_
