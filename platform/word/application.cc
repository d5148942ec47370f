// The application object: documents, bars, templates, add-ins, events and macros.
#include "platform/word/application.h"

#include <algorithm>

#include "platform/commandbars/host_errors.h"
#include "platform/word/document_data.h"

namespace platform::word {

namespace {

// Captions of the popups that the constructor puts on "Menu Bar", in this order.
constexpr const char16_t* kBuiltInMenus[] = {u"&File",   u"&Edit",   u"&View",
                                             u"&Insert", u"F&ormat", u"&Tools",
                                             u"T&able",  u"&Window", u"&Help"};

}  // namespace

// Members initialize in header declaration order, so host_, command_bars_ and templates_ exist
// before documents_ and add_ins_ are built from them.
Application::Application()
    : host_(std::make_shared<HostState>()),
      command_bars_(std::make_shared<commandbars::CommandBars>()),
      documents_(std::make_shared<word::Documents>(host_, command_bars_)),
      templates_(std::make_shared<word::Templates>()),
      add_ins_(std::make_shared<word::AddIns>(command_bars_, templates_)),
      languages_(std::make_shared<word::Languages>()) {
  // Added first, so "Menu Bar" leads the application's order of bars, which Template::Save keeps.
  auto menu_bar = command_bars_->Add(u"Menu Bar");
  for (const char16_t* caption : kBuiltInMenus) {
    menu_bar->Controls()->Add(commandbars::kControlPopup, false)->SetCaption(caption);
  }
  command_bars_->Add(u"Standard");
  command_bars_->Add(u"Formatting");
  // Normal.dot, with empty content, is the first template and is not in AddIns.
  templates_->Add(
      std::make_shared<word::Template>(u"Normal.dot", templates::TemplateContent(), command_bars_));
}

std::shared_ptr<Application> Application::Create() {
  // The constructor is private, so make_shared cannot call it; the runner is set only after a
  // shared_ptr owns the object, because weak needs one.
  std::shared_ptr<Application> application(new Application());
  std::weak_ptr<Application> weak = application;
  // Captures weak rather than shared: the application owns command_bars_, so a strong capture
  // would keep the application alive through its own bars; once it is gone, actions do nothing.
  application->command_bars_->SetActionRunner([weak](const std::u16string& macro) {
    if (auto owner = weak.lock()) owner->Run(macro);
  });
  return application;
}

int32_t Application::Advise(std::weak_ptr<ApplicationEvents> sink) {
  // Each Advise takes the next value of the counter in host_, which documents_ shares, and appends
  // the sink there.
  const int32_t cookie = host_->next_cookie++;
  host_->sinks.push_back({cookie, std::move(sink)});
  return cookie;
}

void Application::Unadvise(int32_t cookie) {
  // An unknown cookie removes nothing.
  std::erase_if(host_->sinks,
                [cookie](const HostState::Sink& sink) { return sink.cookie == cookie; });
}

std::shared_ptr<word::Documents> Application::Documents() const { return documents_; }

std::shared_ptr<Document> Application::ActiveDocument() const {
  auto document = documents_->Active();
  if (!document) {
    host::raise(host::kNoDocument, u"This command is not available because no document is open.");
  }
  return document;
}

std::shared_ptr<word::Window> Application::ActiveWindow() const {
  return ActiveDocument()->ActiveWindow();
}

std::shared_ptr<word::Selection> Application::Selection() const {
  // Checks Active() itself instead of calling ActiveDocument, so that it raises kObjectMissing
  // rather than kNoDocument.
  auto document = documents_->Active();
  if (!document) {
    host::raise(host::kObjectMissing, u"Object variable or With block variable not set");
  }
  return document->ActiveWindow()->Selection();
}

std::u16string Application::Version() const { return version_; }
void Application::SetVersion(std::u16string version) { version_ = std::move(version); }

std::u16string Application::StatusBar() const { return status_bar_; }

void Application::SetStatusBar(std::u16string text) {
  status_bar_ = std::move(text);
  // The field is set first, so a listener reading StatusBar() sees the new text.
  if (status_listener_) status_listener_(status_bar_);
}

std::shared_ptr<commandbars::CommandBars> Application::CommandBars() const { return command_bars_; }

std::shared_ptr<Document> Application::CustomizationContext() const {
  return customization_context_;
}

void Application::SetCustomizationContext(std::shared_ptr<Document> context) {
  customization_context_ = std::move(context);
}

std::shared_ptr<word::Templates> Application::Templates() const { return templates_; }
std::shared_ptr<word::AddIns> Application::AddIns() const { return add_ins_; }
std::shared_ptr<word::Languages> Application::Languages() const { return languages_; }

void Application::SetMacroTarget(std::weak_ptr<templates::MacroTarget> target) {
  macro_target_ = std::move(target);
}

void Application::Run(const std::u16string& name) {
  const templates::Macro* found = add_ins_->FindMacro(name);
  // The macro is looked up before the target is checked, so an unknown name raises kNoSuchMacro
  // even with no target set.
  if (!found) host::raise(host::kNoSuchMacro, u"Unable to run the specified macro: " + name);
  // A copy: the macro may remove the add-in that holds it.
  const templates::Macro macro = *found;
  auto target = macro_target_.lock();
  if (!target) host::raise(host::kObjectMissing, u"Object variable or With block variable not set");
  templates::run_macro(macro, *target);
}

void Application::SetFindReplaceOpen(bool open) { host_->find_replace_open = open; }

}  // namespace platform::word
