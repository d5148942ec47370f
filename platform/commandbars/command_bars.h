// The word processor's command bars in memory: the collection of bars, each bar's controls,
// buttons and popups (a popup holds a bar of its own), and the members the add-in reads and
// sets on them. Controls are shared objects: the add-in may keep one after it was deleted, and
// every member of a deleted control, or of a control under it, raises host::kObjectGone.
#ifndef ZZ_PLATFORM_COMMAND_BARS_H_
#define ZZ_PLATFORM_COMMAND_BARS_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::commandbars {

using Text = std::u16string;

// Control types of Controls::Add.
inline constexpr int32_t kControlButton = 1;
inline constexpr int32_t kControlPopup = 10;

class CommandBar;
class CommandBarControls;
class CommandBarPopup;

// Runs the macro that a control names in its OnAction; supplied by the application.
using ActionRunner = std::function<void(const Text& macro_name)>;

// State shared by every bar and control of one collection.
struct CommandBarsShared {
  ActionRunner run_action;
  std::weak_ptr<class CommandBarControl> focused;
};

// A button or a popup on a bar.
class CommandBarControl : public std::enable_shared_from_this<CommandBarControl> {
 public:
  virtual ~CommandBarControl() = default;

  int32_t Type() const;  // kControlButton or kControlPopup
  Text Caption() const;
  void SetCaption(Text caption);
  int32_t FaceId() const;
  void SetFaceId(int32_t face_id);
  Text Tag() const;
  void SetTag(Text tag);
  bool BeginGroup() const;
  void SetBeginGroup(bool begin_group);
  // The macro run when the user presses the button or opens the popup; empty for none.
  Text OnAction() const;
  void SetOnAction(Text macro_name);
  // A temporary control is never saved with a template.
  bool Temporary() const;

  // Gives this control the keyboard focus (CommandBars::FocusedControl tells which has it).
  void SetFocus();
  // Removes the control from its bar together with every control under it.
  void Delete();
  // Acts as the user pressing the button or opening the popup: runs the OnAction macro, if any.
  // The macro's failure reaches the caller.
  void Execute();

  // Returns this control as a popup, or nullptr when it is a button.
  virtual std::shared_ptr<CommandBarPopup> AsPopup() { return nullptr; }

  // Returns whether Delete has removed this control or a control above it.
  bool IsDeleted() const { return deleted_; }
  // The full name of the template the control was installed from; empty for the others.
  const Text& Origin() const { return origin_; }
  void SetOrigin(Text origin) { origin_ = std::move(origin); }

 protected:
  CommandBarControl(int32_t type, bool temporary, std::shared_ptr<CommandBarsShared> shared,
                    std::weak_ptr<CommandBarControls> parent);
  void CheckAlive() const;
  virtual void MarkDeleted() { deleted_ = true; }
  const std::shared_ptr<CommandBarsShared>& shared() const { return shared_; }

 private:
  friend class CommandBarControls;

  int32_t type_;
  bool temporary_;
  std::shared_ptr<CommandBarsShared> shared_;
  std::weak_ptr<CommandBarControls> parent_;
  Text caption_;
  int32_t face_id_ = 0;
  Text tag_;
  bool begin_group_ = false;
  Text on_action_;
  Text origin_;
  bool deleted_ = false;
};

// The controls of a bar or of a popup, in order.
class CommandBarControls : public std::enable_shared_from_this<CommandBarControls> {
 public:
  explicit CommandBarControls(std::shared_ptr<CommandBarsShared> shared);

  int32_t Count() const;
  // Returns the control at `index`, counted from 1; raises kInvalidArgument when out of range.
  std::shared_ptr<CommandBarControl> Item(int32_t index) const;
  // Returns the first control whose caption is exactly `caption`; raises kInvalidArgument
  // when there is none.
  std::shared_ptr<CommandBarControl> Item(const Text& caption) const;
  // Adds a control of `type` (kControlButton or kControlPopup) at the end and returns it;
  // raises kInvalidArgument for any other type.
  std::shared_ptr<CommandBarControl> Add(int32_t type, bool temporary);
  // Returns the controls in order, as a snapshot: deleting while walking it is safe.
  std::vector<std::shared_ptr<CommandBarControl>> Enumerate() const;

  // Marks the collection and every control in it deleted and empties it.
  void DeleteAll();
  // Removes `control` (deleted with everything under it) when it is one of these controls.
  void Remove(const CommandBarControl* control);
  bool IsDeleted() const { return deleted_; }

 private:
  void CheckAlive() const;

  std::shared_ptr<CommandBarsShared> shared_;
  std::vector<std::shared_ptr<CommandBarControl>> items_;
  bool deleted_ = false;
};

// A command bar: a named bar of the collection, or the bar that a popup holds.
class CommandBar {
 public:
  CommandBar(Text name, std::shared_ptr<CommandBarControls> controls);

  Text Name() const;
  std::shared_ptr<CommandBarControls> Controls() const;
  // Returns the first of this bar's own controls (not those under its popups) whose tag is
  // `tag`, or nullptr when there is none.
  std::shared_ptr<CommandBarControl> FindControl(const Text& tag) const;

  bool IsDeleted() const { return controls_->IsDeleted(); }
  const Text& Origin() const { return origin_; }
  void SetOrigin(Text origin) { origin_ = std::move(origin); }

 private:
  Text name_;
  std::shared_ptr<CommandBarControls> controls_;
  Text origin_;
};

class CommandBarButton : public CommandBarControl {
 public:
  CommandBarButton(bool temporary, std::shared_ptr<CommandBarsShared> shared,
                   std::weak_ptr<CommandBarControls> parent);
};

class CommandBarPopup : public CommandBarControl {
 public:
  CommandBarPopup(bool temporary, std::shared_ptr<CommandBarsShared> shared,
                  std::weak_ptr<CommandBarControls> parent);

  std::shared_ptr<CommandBarPopup> AsPopup() override;
  // The controls under the popup; the same collection as CommandBar()->Controls().
  std::shared_ptr<CommandBarControls> Controls() const;
  // The popup's own bar.
  std::shared_ptr<commandbars::CommandBar> CommandBar() const;

 private:
  void MarkDeleted() override;

  std::shared_ptr<commandbars::CommandBar> bar_;
};

// The named bars of the application, in the order they were added.
class CommandBars {
 public:
  CommandBars();

  // Returns the bar named exactly `name`; raises kInvalidArgument when there is none.
  std::shared_ptr<CommandBar> Item(const Text& name) const;
  int32_t Count() const;
  std::vector<std::shared_ptr<CommandBar>> Enumerate() const;
  // Adds an empty bar named `name` and returns it; raises kInvalidArgument when one exists.
  std::shared_ptr<CommandBar> Add(const Text& name);
  // Removes the bar named `name` with every control on it (as another program may do);
  // raises kInvalidArgument when there is none.
  void Delete(const Text& name);

  // Removes every bar and every control of a bar that came from the template `origin`.
  void RemoveOrigin(const Text& origin);
  // The control that SetFocus was last called on, or nullptr when it has since been deleted.
  std::shared_ptr<CommandBarControl> FocusedControl() const;
  void SetActionRunner(ActionRunner runner);

 private:
  std::shared_ptr<CommandBarsShared> shared_;
  std::vector<std::shared_ptr<CommandBar>> bars_;
};

}  // namespace platform::commandbars

#endif  // ZZ_PLATFORM_COMMAND_BARS_H_
