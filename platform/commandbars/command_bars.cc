// Command bars, their controls and popups in memory.
#include "platform/commandbars/command_bars.h"

#include <algorithm>

#include "platform/commandbars/host_errors.h"

namespace platform::commandbars {

namespace {

// Marked [[noreturn]], so lookup functions may end with this call instead of a return.
[[noreturn]] void raise_invalid_argument() {
  host::raise(host::kInvalidArgument, u"Invalid procedure call or argument");
}

[[noreturn]] void raise_gone() { host::raise(host::kObjectGone, u"The object has been deleted."); }

}  // namespace

// --- CommandBarControl ---

CommandBarControl::CommandBarControl(int32_t type, bool temporary,
                                     std::shared_ptr<CommandBarsShared> shared,
                                     std::weak_ptr<CommandBarControls> parent)
    : type_(type), temporary_(temporary), shared_(std::move(shared)), parent_(std::move(parent)) {}

void CommandBarControl::CheckAlive() const {
  // Every accessor of a control starts here. A reference kept after Delete then raises "deleted"
  // instead of reading stale state.
  if (deleted_) raise_gone();
}

int32_t CommandBarControl::Type() const {
  CheckAlive();
  return type_;
}
Text CommandBarControl::Caption() const {
  CheckAlive();
  return caption_;
}
void CommandBarControl::SetCaption(Text caption) {
  CheckAlive();
  caption_ = std::move(caption);
}
int32_t CommandBarControl::FaceId() const {
  CheckAlive();
  return face_id_;
}
void CommandBarControl::SetFaceId(int32_t face_id) {
  CheckAlive();
  face_id_ = face_id;
}
Text CommandBarControl::Tag() const {
  CheckAlive();
  return tag_;
}
void CommandBarControl::SetTag(Text tag) {
  CheckAlive();
  tag_ = std::move(tag);
}
bool CommandBarControl::BeginGroup() const {
  CheckAlive();
  return begin_group_;
}
void CommandBarControl::SetBeginGroup(bool begin_group) {
  CheckAlive();
  begin_group_ = begin_group;
}
Text CommandBarControl::OnAction() const {
  CheckAlive();
  return on_action_;
}
void CommandBarControl::SetOnAction(Text macro_name) {
  CheckAlive();
  on_action_ = std::move(macro_name);
}
bool CommandBarControl::Temporary() const {
  CheckAlive();
  return temporary_;
}

void CommandBarControl::SetFocus() {
  CheckAlive();
  // Only a weak reference is stored, so focus does not keep a control alive. FocusedControl drops
  // an expired or deleted one.
  shared_->focused = weak_from_this();
}

void CommandBarControl::Delete() {
  CheckAlive();
  // Marked first: removing it from its parent may drop the last reference to it.
  MarkDeleted();
  // The parent is held weakly. When the collection is already gone, the control is only marked.
  if (auto parent = parent_.lock()) parent->Remove(this);
}

void CommandBarControl::Execute() {
  CheckAlive();
  // Does nothing when no macro name is set or no runner was installed with SetActionRunner.
  if (!on_action_.empty() && shared_->run_action) shared_->run_action(on_action_);
}

// --- CommandBarButton and CommandBarPopup ---

CommandBarButton::CommandBarButton(bool temporary, std::shared_ptr<CommandBarsShared> shared,
                                   std::weak_ptr<CommandBarControls> parent)
    : CommandBarControl(kControlButton, temporary, std::move(shared), std::move(parent)) {}

// The popup owns a nameless bar whose controls share the same CommandBarsShared, so nested
// controls see the same focus and action runner. shared is copied to the base because bar_ still
// uses it.
CommandBarPopup::CommandBarPopup(bool temporary, std::shared_ptr<CommandBarsShared> shared,
                                 std::weak_ptr<CommandBarControls> parent)
    : CommandBarControl(kControlPopup, temporary, shared, std::move(parent)),
      bar_(std::make_shared<commandbars::CommandBar>(
          Text(), std::make_shared<CommandBarControls>(shared))) {}

std::shared_ptr<CommandBarPopup> CommandBarPopup::AsPopup() {
  CheckAlive();
  return std::static_pointer_cast<CommandBarPopup>(shared_from_this());
}

std::shared_ptr<CommandBarControls> CommandBarPopup::Controls() const {
  CheckAlive();
  return bar_->Controls();
}

std::shared_ptr<commandbars::CommandBar> CommandBarPopup::CommandBar() const {
  CheckAlive();
  return bar_;
}

void CommandBarPopup::MarkDeleted() {
  CommandBarControl::MarkDeleted();
  // Deleting a popup deletes its whole subtree: DeleteAll marks each child, and child popups
  // recurse.
  bar_->Controls()->DeleteAll();
}

// --- CommandBarControls ---

CommandBarControls::CommandBarControls(std::shared_ptr<CommandBarsShared> shared)
    : shared_(std::move(shared)) {}

void CommandBarControls::CheckAlive() const {
  if (deleted_) raise_gone();
}

int32_t CommandBarControls::Count() const {
  CheckAlive();
  return static_cast<int32_t>(items_.size());
}

std::shared_ptr<CommandBarControl> CommandBarControls::Item(int32_t index) const {
  CheckAlive();
  // The index is 1-based: index 1 gives items_[0]. Both 0 and a value above Count raise an invalid
  // argument.
  if (index < 1 || index > Count()) raise_invalid_argument();
  return items_[index - 1];
}

std::shared_ptr<CommandBarControl> CommandBarControls::Item(const Text& caption) const {
  CheckAlive();
  for (const auto& control : items_) {
    // Gives the first control whose caption matches exactly; a later control with the same caption
    // is never reached.
    if (control->caption_ == caption) return control;
  }
  raise_invalid_argument();
}

std::shared_ptr<CommandBarControl> CommandBarControls::Add(int32_t type, bool temporary) {
  CheckAlive();
  std::shared_ptr<CommandBarControl> control;
  if (type == kControlButton) {
    // Children get only a weak reference to this collection while it holds them strongly, so there
    // is no ownership cycle. weak_from_this requires the collection itself to be held by a
    // shared_ptr.
    control = std::make_shared<CommandBarButton>(temporary, shared_, weak_from_this());
  } else if (type == kControlPopup) {
    control = std::make_shared<CommandBarPopup>(temporary, shared_, weak_from_this());
  } else {
    raise_invalid_argument();
  }
  items_.push_back(control);
  return control;
}

std::vector<std::shared_ptr<CommandBarControl>> CommandBarControls::Enumerate() const {
  CheckAlive();
  return items_;
}

void CommandBarControls::DeleteAll() {
  // The collection is marked first, then emptied by swap before its children are marked. Calls
  // made during marking then find it deleted and empty. The local vector keeps the children alive
  // until marking ends.
  deleted_ = true;
  std::vector<std::shared_ptr<CommandBarControl>> items;
  items.swap(items_);
  for (const auto& control : items) control->MarkDeleted();
}

void CommandBarControls::Remove(const CommandBarControl* control) {
  // Matches by address and drops the collection's reference, which may be the control's last one.
  std::erase_if(items_, [control](const auto& item) { return item.get() == control; });
}

// --- CommandBar ---

CommandBar::CommandBar(Text name, std::shared_ptr<CommandBarControls> controls)
    : name_(std::move(name)), controls_(std::move(controls)) {}

Text CommandBar::Name() const {
  if (IsDeleted()) raise_gone();
  return name_;
}

std::shared_ptr<CommandBarControls> CommandBar::Controls() const {
  if (IsDeleted()) raise_gone();
  return controls_;
}

// Searches only the bar's own controls, not those inside popups, and returns the first tag match
// or nullptr.
std::shared_ptr<CommandBarControl> CommandBar::FindControl(const Text& tag) const {
  for (const auto& control : Controls()->Enumerate()) {
    if (control->Tag() == tag) return control;
  }
  return nullptr;
}

// --- CommandBars ---

CommandBars::CommandBars() : shared_(std::make_shared<CommandBarsShared>()) {}

std::shared_ptr<CommandBar> CommandBars::Item(const Text& name) const {
  for (const auto& bar : bars_) {
    if (bar->Name() == name) return bar;
  }
  raise_invalid_argument();
}

int32_t CommandBars::Count() const { return static_cast<int32_t>(bars_.size()); }

std::vector<std::shared_ptr<CommandBar>> CommandBars::Enumerate() const { return bars_; }

std::shared_ptr<CommandBar> CommandBars::Add(const Text& name) {
  for (const auto& bar : bars_) {
    // Bar names stay unique, so Item by name finds at most one bar.
    if (bar->Name() == name) raise_invalid_argument();
  }
  bars_.push_back(
      std::make_shared<CommandBar>(name, std::make_shared<CommandBarControls>(shared_)));
  return bars_.back();
}

void CommandBars::Delete(const Text& name) {
  // Item raises when no bar has this name. Every control is marked deleted before the bar leaves
  // the list.
  auto bar = Item(name);
  bar->Controls()->DeleteAll();
  std::erase(bars_, bar);
}

void CommandBars::RemoveOrigin(const Text& origin) {
  // Both loops walk copies, because Delete removes entries from bars_ and items_ while the loop
  // runs.
  for (const auto& bar : Enumerate()) {
    if (bar->Origin() == origin) {
      Delete(bar->Name());
      // A deleted bar's controls collection is already marked deleted, and enumerating it would
      // raise, so that bar is skipped.
      continue;
    }
    for (const auto& control : bar->Controls()->Enumerate()) {
      if (control->Origin() == origin) control->Delete();
    }
  }
}

std::shared_ptr<CommandBarControl> CommandBars::FocusedControl() const {
  auto control = shared_->focused.lock();
  if (control && control->IsDeleted()) return nullptr;
  return control;
}

// Kept in the shared state, so the runner also reaches controls created before this call.
void CommandBars::SetActionRunner(ActionRunner runner) { shared_->run_action = std::move(runner); }

}  // namespace platform::commandbars
