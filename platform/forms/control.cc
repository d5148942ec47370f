// The members every control shares.
#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/tab_strip.h"

namespace platform::forms {

// The control's font starts as a copy of the form's font at the moment the control is made, so a
// SetFont on the form inside design() reaches only the controls added after it.
Control::Control(ControlKind kind, Form& form, Text name)
    : kind_(kind), form_(form), name_(std::move(name)), font_(form.Font()) {}

Desktop& Control::desktop() const { return form_.desktop(); }

// after_change runs before the observers are told, so a view sees the state left by the control
// kind's own reaction to the change.
void Control::changed(Change change) {
  after_change(change);
  form_.notify(*this, change);
}

// Each edge setter builds a whole Place and goes through Move, so the negative-size check and the
// no-change shortcut apply to them too.
void Control::SetLeft(Twips left) { Move({left, place_.top, place_.width, place_.height}); }
void Control::SetTop(Twips top) { Move({place_.left, top, place_.width, place_.height}); }
void Control::SetWidth(Twips width) { Move({place_.left, place_.top, width, place_.height}); }
void Control::SetHeight(Twips height) { Move({place_.left, place_.top, place_.width, height}); }

void Control::Move(const Place& place) {
  if (place.width < 0 || place.height < 0) raise_form_error(kInvalidPropertyValue);
  // An unchanged place sends no kPlace notification.
  if (place == place_) return;
  place_ = place;
  changed(Change::kPlace);
}

void Control::SetFont(forms::Font font) {
  if (font == font_) return;
  font_ = std::move(font);
  changed(Change::kFont);
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  changed(Change::kVisible);
  // check_focus runs after the change: hiding this control or a frame holding the focused control
  // takes the focus away (LostFocus), while showing it again never gives the focus back.
  form_.check_focus();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  changed(Change::kEnabled);
  form_.check_focus();
}

void Control::SetToolTipText(Text text) {
  if (text == tool_tip_) return;
  tool_tip_ = std::move(text);
  changed(Change::kToolTip);
}

void Control::SetTabIndex(int32_t index) {
  // -1 is the only negative value accepted and leaves the control out of tab_order(); equal
  // indexes are not rejected.
  if (index < -1) raise_form_error(kInvalidPropertyValue);
  tab_index_ = index;
}

bool Control::is_shown() const {
  if (!visible_) return false;
  // Walks the container chain up to the form, where `control` is nullptr; each frame or strip must
  // be visible, and a control on tab 1 of a strip whose Tab() is 0 is not shown.
  for (const Container* at = &container_; at->control != nullptr; at = &at->control->container_) {
    if (!at->control->visible_) return false;
    if (at->tab >= 0 && static_cast<const TabStrip*>(at->control)->Tab() != at->tab) return false;
  }
  return true;
}

bool Control::is_usable() const { return form_.Loaded() && form_.Visible() && reachable(); }

bool Control::reachable() const {
  if (!is_shown() || !enabled_) return false;
  // is_shown has already checked the containers' Visible; this loop adds their Enabled.
  for (const Container* at = &container_; at->control != nullptr; at = &at->control->container_) {
    if (!at->control->enabled_) return false;
  }
  return true;
}

bool Control::has_focus() const { return form_.ActiveControl() == this; }

void Control::SetFocus() {
  // Raises rather than ignoring; move_focus raises no events when this control already has the
  // focus.
  if (!takes_focus() || !is_usable()) raise_form_error(kInvalidProcedureCall);
  form_.move_focus(this);
}

}  // namespace platform::forms
