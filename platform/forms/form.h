// A form: a window of the platform with its controls, their design-time state and the
// platform's form events.
//
// A form of the add-in is a class derived from Form. Its constructor is the platform's
// Initialize. It declares one ControlRef member per control and builds them all in design(),
// which runs at every load and sets the design-time state of the form (caption, client size,
// icon, ...) and of each control, and connects the events to its handler methods:
//
//   class frmExample : public Form {
//    public:
//     frmExample() : Form(u"frmExample") {}
//     ControlRef<CommandButton> cmdAdos{*this, u"cmdAdos"};
//    private:
//     void design() override {
//       SetCaption(u"Example");
//       auto& ok = add(cmdAdos, {5760, 4320, 1335, 375});
//       ok.SetCaption(u"&Ados");
//       ok.SetCancel(true);
//       ok.on_click = [this] { Unload(); };
//     }
//   };
//
// Unload discards every control; using a ControlRef (or Show) afterwards loads the form again
// from design(), as the platform loads a form when one of its controls is used. The form object
// itself, and whatever state the derived class keeps, lives on.
//
// Events of the form: Paint (on_paint) when the window is shown, restored or uncovered while it
// is not minimized; Resize (on_resize) when it is first shown, when its client size or window
// state changes.
#ifndef ZZ_PLATFORM_FORMS_FORM_H_
#define ZZ_PLATFORM_FORMS_FORM_H_

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/desktop.h"
#include "platform/forms/form_types.h"
#include "platform/forms/picture.h"

namespace platform::forms {

class CommandButton;
class Frame;
class Menu;
class TabStrip;
template <class T>
class ControlRef;

enum class WindowState : int32_t { kNormal = 0, kMinimized = 1, kMaximized = 2 };

// The mouse pointers the system uses, with the platform's values.
inline constexpr int32_t kPointerDefault = 0;
inline constexpr int32_t kPointerHourglass = 11;

// Told of every change of a form and of its controls; a view attaches one per form, and is
// detached when the form unloads (after DesktopObserver::form_unloading).
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void form_changed(Form& form, Change change) = 0;
  virtual void control_changed(Control& control, Change change) = 0;
};

// Where design() puts a control: on the form (the default), in a frame, on a tab of a tab
// strip.
Container in_frame(Frame& frame);
Container on_tab(TabStrip& strip, int32_t tab);

class Form {
 public:
  // A form named `name`, not loaded, on the current desktop.
  explicit Form(Text name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const Text& Name() const { return name_; }
  Desktop& desktop() const { return desktop_; }

  // --- Loading ---
  bool Loaded() const { return loaded_; }
  // Loads the form (design()) unless it is loaded; tells the desktop's observer.
  void Load();
  // Hides the form and discards its controls; the next use loads it from design() again.
  // Does nothing when the form is not loaded.
  void Unload();

  // --- Showing ---
  // Shows the form modeless, loading it first when needed; does nothing when it is visible.
  // At the first showing after a load: Resize, then the focus to the first control in tab
  // order that can hold it (GotFocus), and a centred start centres the window on the screen.
  // Then Paint, unless the window is minimized.
  void Show();
  void Hide();
  bool Visible() const { return visible_; }
  WindowState window_state() const { return window_state_; }
  // Sets the window state: Resize follows a change; a visible form restored from minimized
  // gets Paint.
  void SetWindowState(WindowState state);
  // Repaints the window as the platform does when it is uncovered: Paint when the form is
  // visible and not minimized.
  void repaint();

  // --- Appearance ---
  const Text& Caption() const { return caption_; }
  void SetCaption(Text caption);
  const StdPicture& Icon() const { return icon_; }
  void SetIcon(StdPicture icon);
  const forms::Font& Font() const { return font_; }
  void SetFont(forms::Font font);
  // The window's place on the screen, in twips (its outer left and top).
  Twips Left() const { return left_; }
  Twips Top() const { return top_; }
  void SetStartCentred(bool centred) { start_centred_ = centred; }
  bool start_centred() const { return start_centred_; }
  // The client area: ScaleWidth and ScaleHeight; the scale's origin is ScaleLeft, ScaleTop.
  Twips ScaleLeft() const { return 0; }
  Twips ScaleTop() const { return 0; }
  Twips ScaleWidth() const { return client_width_; }
  Twips ScaleHeight() const { return client_height_; }
  // Sets the client area's size; a change raises Resize when the form is loaded.
  void SetClientSize(Twips width, Twips height);
  int32_t MousePointer() const { return mouse_pointer_; }
  // Sets the mouse pointer: kPointerDefault or kPointerHourglass, else kInvalidPropertyValue.
  void SetMousePointer(int32_t pointer);
  // Returns the width of `text` in the form's font, in twips (not rounded).
  double TextWidth(std::u16string_view text) const;

  // --- Controls ---
  // The controls in the order design() made them; empty while not loaded.
  std::vector<Control*> controls() const;
  // Returns the control named `name`, or nullptr (also while not loaded).
  Control* control(const Text& name) const;
  // The control holding the focus, or nullptr.
  Control* ActiveControl() const { return focus_; }
  // The controls that take part in the tab order, in that order (by TabIndex).
  std::vector<Control*> tab_order() const;
  // The default (Enter) and cancel (Esc) buttons, or nullptr.
  CommandButton* default_button() const { return default_button_; }
  CommandButton* cancel_button() const { return cancel_button_; }

  std::function<void()> on_paint;
  std::function<void()> on_resize;

  void add_observer(FormObserver* observer);
  void remove_observer(FormObserver* observer);

  // The form's own variables that a print of the form shows after its controls, as
  // "name=value" texts in order; a form that keeps none shows none.
  virtual std::vector<std::string> printed_variables() const { return {}; }

 protected:
  // Builds the form's design-time state and its controls; runs at every load.
  virtual void design() = 0;

  // Makes the control of `ref` in `container` at `place` and returns it for its design-time
  // state. Only inside design().
  template <class T>
  T& add(ControlRef<T>& ref, const Place& place, Container container = {});
  // Makes the menu item of `ref` under `parent` (nullptr for the menu bar). Only in design().
  Menu& add_menu(ControlRef<Menu>& ref, Menu* parent);

 private:
  friend class Control;
  friend class CommandButton;
  friend class TabStrip;
  friend class User;

  Control& adopt(std::unique_ptr<Control> control, const Place& place, Container container);
  void notify(Change change);
  void notify(Control& control, Change change);
  void raise_paint();
  void raise_resize();
  // Moves the focus to `control` (nullptr: nowhere), raising LostFocus and GotFocus.
  void move_focus(Control* control);
  // Takes the focus from a control that can no longer hold it (hidden, disabled, its tab left):
  // LostFocus, and the focus is nowhere until the user or the program moves it.
  void check_focus();
  // Gives the focus to the first usable control in tab order that can hold it.
  void focus_first();
  void set_default_button(CommandButton* button, bool is_default);
  void set_cancel_button(CommandButton* button, bool is_cancel);

  Desktop& desktop_;
  Text name_;
  bool loaded_ = false;
  bool loading_ = false;
  bool visible_ = false;
  bool shown_since_load_ = false;
  WindowState window_state_ = WindowState::kNormal;
  Text caption_;
  StdPicture icon_;
  forms::Font font_;
  Twips left_ = 0;
  Twips top_ = 0;
  bool start_centred_ = false;
  Twips client_width_ = 0;
  Twips client_height_ = 0;
  int32_t mouse_pointer_ = kPointerDefault;
  std::vector<std::unique_ptr<Control>> controls_;
  Control* focus_ = nullptr;
  CommandButton* default_button_ = nullptr;
  CommandButton* cancel_button_ = nullptr;
  std::vector<FormObserver*> observers_;
  uint64_t generation_ = 0;  // counts loads, so a ControlRef knows when to look again

  template <class T>
  friend class ControlRef;
};

// A form's handle on one of its controls by name. Using it loads the form when it is not
// loaded, as the platform does; the control it gives is the one of the current load.
template <class T>
class ControlRef {
 public:
  ControlRef(Form& form, Text name) : form_(form), name_(std::move(name)) {}
  ControlRef(const ControlRef&) = delete;
  ControlRef& operator=(const ControlRef&) = delete;

  const Text& name() const { return name_; }
  T& operator*() const { return get(); }
  T* operator->() const { return &get(); }
  // Returns the control, loading the form first when it is not loaded. Requires design() to
  // have made it (inside design(), to have made it already).
  T& get() const {
    if (!form_.loaded_ && !form_.loading_) form_.Load();
    if (generation_ != form_.generation_ || control_ == nullptr) {
      control_ = static_cast<T*>(form_.control(name_));
      generation_ = form_.generation_;
    }
    assert(control_ != nullptr && "design() made no control of this name");
    return *control_;
  }

 private:
  Form& form_;
  Text name_;
  mutable T* control_ = nullptr;
  mutable uint64_t generation_ = 0;
};

template <class T>
T& Form::add(ControlRef<T>& ref, const Place& place, Container container) {
  return static_cast<T&>(
      adopt(std::unique_ptr<Control>(new T(*this, ref.name())), place, container));
}

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_FORM_H_
