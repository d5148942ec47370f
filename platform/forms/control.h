// The part every control of a form shares: its name, window handle, place, font, Visible,
// Enabled, ToolTipText, tab order, container, focus, and the two focus events.
//
// Events are std::function members named after the platform's events (on_click, on_change, ...),
// set by the form's design() (form.h) to the form's handler methods:
//   cmbLema->on_click = [this] { cmbLema_Click(); };
// An event is raised synchronously, inside the statement or user action that causes it; a
// member without a handler raises nothing. A RuntimeError thrown by a handler passes on to
// whatever caused the event. Unloading the form inside a handler is safe: the controls live
// until the outermost event returns.
#ifndef ZZ_PLATFORM_FORMS_CONTROL_H_
#define ZZ_PLATFORM_FORMS_CONTROL_H_

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/forms/desktop.h"
#include "platform/forms/form_types.h"

namespace platform::forms {

class Form;
class Control;

// Where a control stands: on the form itself, in a frame, or on one tab of a tab strip.
// Positions are relative to the container.
struct Container {
  Control* control = nullptr;  // a frame or tab strip; nullptr for the form
  int32_t tab = -1;            // the tab, counted from 0, when `control` is a tab strip
};

class Control {
 public:
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const Text& Name() const { return name_; }
  Form& Parent() const { return form_; }
  const Container& container() const { return container_; }
  WindowHandle hWnd() const { return handle_; }

  Twips Left() const { return place_.left; }
  Twips Top() const { return place_.top; }
  Twips Width() const { return place_.width; }
  Twips Height() const { return place_.height; }
  const Place& place() const { return place_; }
  void SetLeft(Twips left);
  void SetTop(Twips top);
  void SetWidth(Twips width);
  void SetHeight(Twips height);
  void Move(const Place& place);

  const forms::Font& Font() const { return font_; }
  void SetFont(forms::Font font);

  // The control's own Visible; is_shown() also asks its containers, its tab and its form.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // The control's own Enabled; is_usable() also asks its containers.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const Text& ToolTipText() const { return tool_tip_; }
  void SetToolTipText(Text text);

  // The place in the form's tab order, counted from 0; -1 for a control outside it.
  int32_t TabIndex() const { return tab_index_; }
  void SetTabIndex(int32_t index);

  // Returns whether the control and its containers are visible, and its tab (when it stands on
  // one) is the selected tab; the form's own visibility does not count.
  bool is_shown() const;
  // Returns whether the control is shown and enabled, so are its containers, and its form is
  // loaded and visible: whether the user can reach it.
  bool is_usable() const;
  // Returns whether this kind of control can hold the focus (text boxes, buttons, lists, ...).
  virtual bool takes_focus() const { return false; }
  // Returns whether the control holds its form's focus.
  bool has_focus() const;
  // Moves the focus here (LostFocus of the control that had it, then GotFocus). Raises
  // kInvalidProcedureCall when the control cannot take the focus: it is not usable, its kind
  // holds no focus, or its form is not visible.
  void SetFocus();

  // The caption whose "&" marks the control's access key; empty for a control without one.
  virtual Text access_caption() const { return Text(); }

  std::function<void()> on_got_focus;
  std::function<void()> on_lost_focus;

 protected:
  Control(ControlKind kind, Form& form, Text name);

  Desktop& desktop() const;
  // Tells the form's observers that `change` happened to this control, after after_change.
  void changed(Change change);
  // Lets a kind of control act on a change of its own members (a timer restarts).
  virtual void after_change(Change) {}

  // Raises an event: calls `handler` with `args` when it is set.
  template <class Handler, class... Args>
  void raise(const Handler& handler, Args&&... args) const {
    if (!handler) return;
    EventScope scope(desktop());
    handler(std::forward<Args>(args)...);
  }

 private:
  friend class Form;

  // Whether the control is shown and enabled with all its containers, whatever its form.
  bool reachable() const;

  ControlKind kind_;
  Form& form_;
  Text name_;
  Container container_;
  WindowHandle handle_ = 0;
  Place place_;
  forms::Font font_;
  bool visible_ = true;
  bool enabled_ = true;
  Text tool_tip_;
  int32_t tab_index_ = -1;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_CONTROL_H_
