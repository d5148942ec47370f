// Forms: loading from design(), showing, window states, focus and the form events.
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/buttons.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/menu.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_strip.h"

namespace platform::forms {

// A tab of -1 marks a frame, so is_shown does not treat the container as a tab strip.
Container in_frame(Frame& frame) { return Container{&frame, -1}; }
Container on_tab(TabStrip& strip, int32_t tab) { return Container{&strip, tab}; }

// The desktop is fixed here; a later set_current_desktop does not move an existing form.
Form::Form(Text name) : desktop_(current_desktop()), name_(std::move(name)) {}

Form::~Form() { Unload(); }

void Form::Load() {
  // The loading_ guard stops a ControlRef used inside design() from starting a second load.
  if (loaded_ || loading_) return;
  // The form's own design-time state is made again with its controls.
  caption_.clear();
  icon_ = StdPicture();
  font_ = forms::Font();
  left_ = top_ = 0;
  start_centred_ = false;
  client_width_ = client_height_ = 0;
  mouse_pointer_ = kPointerDefault;
  window_state_ = WindowState::kNormal;
  shown_since_load_ = false;
  // Raised before design(), so every ControlRef, including one used inside design(), looks its
  // control up again instead of keeping one from the previous load.
  ++generation_;
  loading_ = true;
  try {
    design();
  } catch (...) {
    loading_ = false;
    for (auto& control : controls_) desktop_.remove_handle(control->hWnd());
    desktop_.retire(std::move(controls_));
    controls_.clear();
    default_button_ = cancel_button_ = nullptr;
    throw;
  }
  loading_ = false;
  loaded_ = true;
  desktop_.form_loaded(*this);
}

void Form::Unload() {
  if (!loaded_) return;
  // Hidden first, so observers get kVisible before form_unloading.
  if (visible_) {
    visible_ = false;
    notify(Change::kVisible);
  }
  desktop_.form_unloading(*this);
  // Observers are dropped after form_unloading; the focus is cleared without LostFocus.
  observers_.clear();
  for (auto& control : controls_) desktop_.remove_handle(control->hWnd());
  focus_ = nullptr;
  default_button_ = cancel_button_ = nullptr;
  loaded_ = false;
  desktop_.form_unloaded(*this);
  // Retired, not destroyed, when Unload runs inside an event.
  desktop_.retire(std::move(controls_));
  controls_.clear();
}

void Form::Show() {
  Load();
  if (visible_) return;
  visible_ = true;
  // Centres only at the first showing after a load, by the client size: a client 6000 wide on a
  // screen 15360 wide gets left 4680.
  if (start_centred_ && !shown_since_load_) {
    left_ = (desktop_.ScreenWidth() - client_width_) / 2;
    top_ = (desktop_.ScreenHeight() - client_height_) / 2;
  }
  notify(Change::kVisible);
  // The platform's order at a first showing: Resize, the first control's GotFocus, Paint.
  if (!shown_since_load_) {
    shown_since_load_ = true;
    raise_resize();
    // A Resize handler may hide or unload the form; then neither the focus nor Paint follows.
    if (!visible_) return;
    // A focus already set, by SetFocus inside design() for example, is kept.
    if (focus_ == nullptr) focus_first();
  }
  // Paint follows every showing, not only the first.
  if (visible_ && window_state_ != WindowState::kMinimized) raise_paint();
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  notify(Change::kVisible);
}

void Form::SetWindowState(WindowState state) {
  // An int cast to WindowState may hold other values; only the three states pass.
  if (state != WindowState::kNormal && state != WindowState::kMinimized &&
      state != WindowState::kMaximized) {
    raise_form_error(kInvalidPropertyValue);
  }
  if (state == window_state_) return;
  const WindowState old = window_state_;
  window_state_ = state;
  notify(Change::kWindowState);
  // While not loaded or inside design(), a change is only noted; the first showing raises Resize.
  if (!loaded_ || loading_) return;
  raise_resize();
  // Paint only when leaving minimized; a change between normal and maximized gets Resize alone.
  if (visible_ && old == WindowState::kMinimized && window_state_ != WindowState::kMinimized) {
    raise_paint();
  }
}

void Form::repaint() {
  if (loaded_ && visible_ && window_state_ != WindowState::kMinimized) raise_paint();
}

void Form::SetCaption(Text caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  notify(Change::kCaption);
}

void Form::SetIcon(StdPicture icon) {
  if (icon == icon_) return;
  icon_ = std::move(icon);
  notify(Change::kPicture);
}

void Form::SetFont(forms::Font font) {
  if (font == font_) return;
  font_ = std::move(font);
  notify(Change::kFont);
}

void Form::SetClientSize(Twips width, Twips height) {
  if (width < 0 || height < 0) raise_form_error(kInvalidPropertyValue);
  if (width == client_width_ && height == client_height_) return;
  client_width_ = width;
  client_height_ = height;
  notify(Change::kPlace);
  // Like SetWindowState: no Resize while not loaded or while design() runs.
  if (loaded_ && !loading_) raise_resize();
}

void Form::SetMousePointer(int32_t pointer) {
  if (pointer != kPointerDefault && pointer != kPointerHourglass) {
    raise_form_error(kInvalidPropertyValue);
  }
  if (pointer == mouse_pointer_) return;
  mouse_pointer_ = pointer;
  notify(Change::kMousePointer);
}

double Form::TextWidth(std::u16string_view text) const {
  return desktop_.measurer().text_width(font_, text);
}

std::vector<Control*> Form::controls() const {
  std::vector<Control*> all;
  all.reserve(controls_.size());
  for (const auto& control : controls_) all.push_back(control.get());
  return all;
}

Control* Form::control(const Text& name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

std::vector<Control*> Form::tab_order() const {
  std::vector<Control*> order;
  for (const auto& control : controls_) {
    if (control->TabIndex() >= 0) order.push_back(control.get());
  }
  // stable_sort keeps design order among controls with equal TabIndex.
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  return order;
}

void Form::add_observer(FormObserver* observer) { observers_.push_back(observer); }

void Form::remove_observer(FormObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

Control& Form::adopt(std::unique_ptr<Control> control, const Place& place, Container container) {
  control->container_ = container;
  control->place_ = place;
  // Handles count from 1, so 0 is never a loaded control's handle; find_control finds the control
  // from here on.
  control->handle_ = desktop_.new_handle();
  desktop_.add_handle(control->handle_, control.get());
  controls_.push_back(std::move(control));
  return *controls_.back();
}

Menu& Form::add_menu(ControlRef<Menu>& ref, Menu* parent) {
  auto& menu = add(ref, Place{});
  menu.parent_ = parent;
  return menu;
}

void Form::notify(Change change) {
  // A copy: an observer may detach itself.
  auto observers = observers_;
  for (FormObserver* observer : observers) observer->form_changed(*this, change);
}

void Form::notify(Control& control, Change change) {
  auto observers = observers_;
  for (FormObserver* observer : observers) observer->control_changed(control, change);
}

void Form::raise_paint() {
  if (!on_paint) return;
  EventScope scope(desktop_);
  on_paint();
}

void Form::raise_resize() {
  if (!on_resize) return;
  EventScope scope(desktop_);
  on_resize();
}

void Form::move_focus(Control* control) {
  if (control == focus_) return;
  Control* old = focus_;
  focus_ = control;
  // Observers learn of the new focus before LostFocus and GotFocus run.
  notify(Change::kFocus);
  if (old != nullptr) old->raise(old->on_lost_focus);
  // A LostFocus handler may have moved the focus on, or unloaded the form.
  if (control != nullptr && loaded_ && focus_ == control) control->raise(control->on_got_focus);
}

void Form::check_focus() {
  // reachable ignores the form's own Loaded and Visible, so hiding the form keeps the focus.
  if (focus_ != nullptr && !focus_->reachable()) move_focus(nullptr);
}

void Form::focus_first() {
  for (Control* control : tab_order()) {
    // When no control qualifies, the focus stays nowhere.
    if (control->takes_focus() && control->is_usable()) {
      move_focus(control);
      return;
    }
  }
}

void Form::set_default_button(CommandButton* button, bool is_default) {
  if (is_default) {
    // A new default button replaces the previous one.
    default_button_ = button;
  } else if (default_button_ == button) {
    default_button_ = nullptr;
  }
}

void Form::set_cancel_button(CommandButton* button, bool is_cancel) {
  // Works like set_default_button.
  if (is_cancel) {
    cancel_button_ = button;
  } else if (cancel_button_ == button) {
    cancel_button_ = nullptr;
  }
}

}  // namespace platform::forms
