// Templates and add-ins: loading, installing into the command bars, saving and removing.
#include "platform/word/addins.h"

#include <algorithm>

#include "platform/commandbars/host_errors.h"
#include "platform/errors/runtime_error.h"
#include "platform/path/native_path.h"
#include "platform/text/text.h"

namespace platform::word {

namespace {

using commandbars::CommandBarControl;
using templates::ControlSpec;

// Shared by the Item lookups; being [[noreturn]], it lets the by-name Item overloads end after
// their loops without a return.
[[noreturn]] void raise_no_member() {
  host::raise(host::kNoSuchMember, u"The requested member of the collection does not exist.");
}

// Equal only with the same length and the same units, '\\' and '/' counting as one; letter case
// still differs.
bool same_path(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    return (x == u'\\' ? u'/' : x) == (y == u'\\' ? u'/' : y);
  });
}

// Everything after the last '\\' or '/'; a path without either is returned whole, and one ending
// in a separator gives an empty name.
std::u16string file_name_of(const std::u16string& path) {
  const std::size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

// Adds `specs` at the end of `controls`; the added top-level controls get `origin`.
void add_controls(commandbars::CommandBarControls& controls, const std::vector<ControlSpec>& specs,
                  const std::u16string& origin) {
  for (const ControlSpec& described : specs) {
    auto control = controls.Add(described.type, false);
    control->SetCaption(described.caption);
    control->SetTag(described.tag);
    control->SetFaceId(described.face_id);
    control->SetBeginGroup(described.begin_group);
    control->SetOnAction(described.action);
    control->SetOrigin(origin);
    // Only top-level controls receive origin; a popup's children get an empty one, since Save
    // filters by the origin of top-level controls alone.
    if (auto popup = control->AsPopup()) add_controls(*popup->Controls(), described.controls, {});
  }
}

// Returns the lasting (not temporary) controls among `controls`, with what is under them.
std::vector<ControlSpec> lasting_controls(
    const std::vector<std::shared_ptr<CommandBarControl>>& controls) {
  std::vector<ControlSpec> specs;
  for (const auto& control : controls) {
    // A temporary control is dropped together with everything under it; a popup's children are
    // filtered the same way.
    if (control->Temporary()) continue;
    ControlSpec described;
    described.type = control->Type();
    described.caption = control->Caption();
    described.tag = control->Tag();
    described.face_id = control->FaceId();
    described.begin_group = control->BeginGroup();
    described.action = control->OnAction();
    if (auto popup = control->AsPopup())
      described.controls = lasting_controls(popup->Controls()->Enumerate());
    specs.push_back(std::move(described));
  }
  return specs;
}

}  // namespace

// --- Template ---

Template::Template(std::u16string full_name, templates::TemplateContent content,
                   std::shared_ptr<commandbars::CommandBars> command_bars)
    : full_name_(std::move(full_name)),
      content_(std::move(content)),
      command_bars_(std::move(command_bars)) {}

std::u16string Template::Name() const { return file_name_of(full_name_); }
std::u16string Template::FullName() const { return full_name_; }
bool Template::Saved() const { return saved_; }
void Template::SetSaved(bool saved) { saved_ = saved; }

void Template::Save() {
  templates::TemplateContent saved;
  for (const auto& bar : command_bars_->Enumerate()) {
    std::vector<std::shared_ptr<CommandBarControl>> own = bar->Controls()->Enumerate();
    // A bar the template created (its origin is the full name) is saved with all its lasting
    // controls; on any other bar only controls carrying that origin are kept, and a bar with none
    // is left out.
    if (bar->Origin() != full_name_) {
      std::erase_if(own, [&](const auto& control) { return control->Origin() != full_name_; });
      if (own.empty()) continue;
    }
    saved.bars.push_back({bar->Name(), lasting_controls(own)});
  }
  // Macros are not held in the bars, so they carry over from the content read at load.
  saved.macros = content_.macros;
  // Written before content_ and saved_ change, so a write that raises leaves both as they were.
  templates::write_template_file(full_name_, saved);
  content_ = std::move(saved);
  saved_ = true;
}

// --- Templates ---

int32_t Templates::Count() const { return static_cast<int32_t>(templates_.size()); }

std::shared_ptr<Template> Templates::Item(int32_t index) const {
  // 1-based: index 1 is templates_[0].
  if (index < 1 || index > Count()) raise_no_member();
  return templates_[index - 1];
}

std::shared_ptr<Template> Templates::Item(const std::u16string& full_name) const {
  for (const auto& candidate : templates_) {
    if (same_path(candidate->FullName(), full_name)) return candidate;
  }
  raise_no_member();
}

// --- AddIn ---

AddIn::AddIn(std::shared_ptr<word::Template> loaded, std::weak_ptr<AddIns> owner)
    : template_(std::move(loaded)), owner_(std::move(owner)) {}

void AddIn::CheckAlive() const {
  if (deleted_) host::raise(host::kObjectGone, u"The add-in has been removed.");
}

std::u16string AddIn::Name() const {
  CheckAlive();
  return template_->Name();
}

std::u16string AddIn::FullName() const {
  CheckAlive();
  return template_->FullName();
}

bool AddIn::Installed() const {
  CheckAlive();
  return installed_;
}

void AddIn::SetInstalled(bool installed) {
  CheckAlive();
  // Repeating the current state does nothing, so a second install never adds the bars twice.
  if (installed == installed_) return;
  auto owner = owner_.lock();
  // With the owning collection gone, nothing changes, installed_ included.
  if (!owner) return;
  if (installed) {
    owner->Install(*template_);
  } else {
    // Removal is keyed by the full name, which Install and add_controls set as origin on the bars
    // and top-level controls they add.
    owner->command_bars_->RemoveOrigin(template_->FullName());
  }
  // Set only after the bars changed, so if Install raises, installed_ keeps its old value.
  installed_ = installed;
}

void AddIn::Delete() {
  // Uninstalls before deleted_ is set, because SetInstalled calls CheckAlive, which would raise
  // afterwards.
  SetInstalled(false);
  // Marked first: leaving the list may drop the last reference to it.
  deleted_ = true;
  if (auto owner = owner_.lock()) {
    // template_ is handed to Templates before the erase below, since the erase can free this
    // add-in and template_ with it.
    owner->templates_->Remove(template_);
    std::erase_if(owner->add_ins_, [this](const auto& add_in) { return add_in.get() == this; });
  }
}

// --- AddIns ---

AddIns::AddIns(std::shared_ptr<commandbars::CommandBars> command_bars,
               std::shared_ptr<word::Templates> templates)
    : command_bars_(std::move(command_bars)), templates_(std::move(templates)) {}

std::shared_ptr<AddIn> AddIns::Add(const std::u16string& file_name, bool install) {
  // A file already loaded, matched with either separator, is returned without reading; install can
  // only turn it on, never off.
  for (const auto& add_in : add_ins_) {
    if (same_path(add_in->FullName(), file_name)) {
      if (install) add_in->SetInstalled(true);
      return add_in;
    }
  }
  std::shared_ptr<word::Template> loaded;
  try {
    // The add-in is listed nowhere until reading succeeds, so a failed Add leaves Count and
    // Templates unchanged.
    loaded = std::make_shared<word::Template>(file_name, templates::read_template_file(file_name),
                                              command_bars_);
  } catch (const platform::RuntimeError& error) {
    if (failure_listener_) {
      // The path appears as native_path renders its UTF-8 form, converted back to UTF-16 for the
      // message.
      failure_listener_(u"the template " +
                        platform::from_utf8(native_path(platform::to_utf8(file_name))) +
                        u" cannot be loaded: " + error.description());
    }
    // Rethrown as caught, so the caller sees the reader's own error number.
    throw;
  }
  // weak_from_this is empty unless a shared_ptr owns this AddIns; such an add-in can then never
  // install.
  auto add_in = std::make_shared<AddIn>(loaded, weak_from_this());
  templates_->Add(loaded);
  add_ins_.push_back(add_in);
  // Installed only once it is in both lists, so FindMacro sees its macros as soon as installed_ is
  // set.
  if (install) add_in->SetInstalled(true);
  return add_in;
}

int32_t AddIns::Count() const { return static_cast<int32_t>(add_ins_.size()); }

std::shared_ptr<AddIn> AddIns::Item(int32_t index) const {
  if (index < 1 || index > Count()) raise_no_member();
  return add_ins_[index - 1];
}

std::shared_ptr<AddIn> AddIns::Item(const std::u16string& name) const {
  for (const auto& add_in : add_ins_) {
    // Matches the bare file name exactly or the whole path with either separator; the first match
    // in order of addition wins.
    if (add_in->Name() == name || same_path(add_in->FullName(), name)) return add_in;
  }
  raise_no_member();
}

const templates::Macro* AddIns::FindMacro(const std::u16string& name) const {
  for (const auto& add_in : add_ins_) {
    // Uninstalled add-ins are skipped; the pointer returned lasts only while that template's
    // content is unchanged, as Save replaces it.
    if (!add_in->installed_) continue;
    for (const auto& macro : add_in->template_->Content().macros) {
      if (macro.name == name) return &macro;
    }
  }
  return nullptr;
}

void AddIns::Install(const word::Template& loaded) {
  for (const templates::BarSpec& described : loaded.Content().bars) {
    std::shared_ptr<commandbars::CommandBar> bar;
    bool existing = true;
    for (const auto& candidate : command_bars_->Enumerate()) {
      // The loop does not stop at a match, so with several bars of one name the last one is used.
      if (candidate->Name() == described.name) bar = candidate;
    }
    if (!bar) {
      bar = command_bars_->Add(described.name);
      // A bar the template creates carries its origin and its controls get none; on a bar already
      // there, each added top-level control carries the origin instead.
      bar->SetOrigin(loaded.FullName());
      existing = false;
    }
    add_controls(*bar->Controls(), described.controls,
                 existing ? loaded.FullName() : std::u16string());
  }
}

}  // namespace platform::word
