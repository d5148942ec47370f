// The connection class and its handlers of the application's events.
#include "addin/connection/connect.h"

#include "addin/connection/addin_object.h"
#include "addin/connection/connection_state.h"
#include "addin/connection/dispatch_members.h"
#include "addin/connection/load_everything.h"
#include "addin/connection/template_copy.h"
#include "addin/core/module_state.h"
#include "addin/core/settings.h"
#include "addin/popup/lookup_popup.h"
#include "platform/commandbars/host_errors.h"
#include "platform/dynload/late_binding.h"
#include "platform/errors/traps.h"
#include "platform/forms/desktop.h"
#include "platform/msgbox/message_box.h"
#include "platform/word_object/application_object.h"

namespace addin {

using platform::Text;
using platform::com::Variant;

// Passes the application's events on to the connection that owns it.
class Connect::Events : public platform::word::ApplicationEvents {
 public:
  // Events keeps a plain reference to its owner. Connect's destructor unadvises the application so
  // that no event reaches an owner that is gone.
  explicit Events(Connect& owner) : owner_(owner) {}
  void DocumentBeforeClose(const std::shared_ptr<platform::word::Document>& doc,
                           bool& cancel) override {
    owner_.WordInstantzia_DocumentBeforeClose(doc, cancel);
  }
  void WindowSelectionChange(const std::shared_ptr<platform::word::Selection>& sel) override {
    owner_.WordInstantzia_WindowSelectionChange(sel);
  }

 private:
  Connect& owner_;
};

namespace {

// outlook_dokumentua_da has no entry, so it can be reached only through the interface, not
// late-bound.
constexpr platform::com::DispatchMember<Connect> kMembers[] = {
    {u"ListatuMenuAukerak", 0, call_method<&Connect::ListatuMenuAukerak>},
    {u"interneteko_dokumentua_da", 1,
     [](Connect& self, std::span<const Variant> args) -> Variant {
       // The argument is copied into a local because the method takes a non-const reference.
       Text path = args[0].as_text();
       return self.interneteko_dokumentua_da(path);
     }},
    {u"RemoveAddInCommandBarButtonPopup", 2,
     [](Connect& self, std::span<const Variant> args) -> Variant {
       Text bar = args[0].as_text();
       Text key = args[1].as_text();
       return self.RemoveAddInCommandBarButtonPopup(bar, key);
     }},
};

}  // namespace

// events_ is made here but delivers nothing until hook_events advises it.
Connect::Connect() : events_(std::make_shared<Events>(*this)) {}

// The cookie is the one from the last Advise. Nothing is unadvised when no application was ever
// hooked.
Connect::~Connect() {
  if (WordInstantzia) WordInstantzia->Unadvise(events_cookie_);
}

Variant Connect::Invoke(std::u16string_view name, std::span<const Variant> args) {
  return platform::com::dispatch_by_name(*this, kMembers, name, args);
}

void Connect::OnConnection(const platform::com::Ptr<platform::com::Unknown>& application,
                           platform::com::ConnectMode connect_mode,
                           const platform::com::Ptr<platform::com::Unknown>&,
                           const Variant& custom) {
  AddinInstance_OnConnection(application, connect_mode, custom);
}
void Connect::OnDisconnection(platform::com::DisconnectMode remove_mode, const Variant& custom) {
  AddinInstance_OnDisconnection(remove_mode, custom);
}
void Connect::OnStartupComplete(const Variant& custom) { AddinInstance_OnStartupComplete(custom); }
void Connect::OnBeginShutdown(const Variant& custom) { AddinInstance_OnBeginShutdown(custom); }

// The previous application is unadvised first, so a second connection leaves one hook and not two.
// WordInstantzia must be assigned before Advise, and the cookie is kept for the matching Unadvise.
void Connect::hook_events(const std::shared_ptr<platform::word::Application>& application) {
  if (WordInstantzia) WordInstantzia->Unadvise(events_cookie_);
  WordInstantzia = application;
  events_cookie_ = WordInstantzia->Advise(events_);
}

// The two guarded blocks are separate. A failure while hooking, setting folders or copying the
// template ends only the first block, so application_ is still kept and the start-up still runs. A
// failure in application_of leaves WordAplikazioa unset, because WordAplikazioa is copied only
// after hooking succeeds.
void Connect::AddinInstance_OnConnection(
    const platform::com::Ptr<platform::com::Unknown>& oApplication,
    platform::com::ConnectMode eConnectMode, const Variant& vCustom) {
  platform::run_ending_silently([&] {
    hook_events(platform::word::application_of(oApplication));
    WordAplikazioa = WordInstantzia;
    // The add-in's windows live on the word processor's desktop, where it sees them.
    platform::forms::set_current_desktop(WordAplikazioa->desktop());
    // Cleared so that the unloaded message can be shown once more in this connection.
    DeskargaMezuaErakutsita = false;
    // The libraries are found in the add-in's own folder first.
    platform::set_library_folder(AddInKarpeta);
    // Made through a temporary file and a rename, so that another connection on this folder
    // never loads a copy half made.
    copy_template(AddInKarpeta, kMasterTemplateName, kTemplateCopyName);
  });
  platform::run_ending_silently([&] {
    application_ = oApplication;
    if (eConnectMode != platform::com::ConnectMode::kStartup)
      AddinInstance_OnStartupComplete(vCustom);
  });
}

void Connect::AddinInstance_OnStartupComplete(const Variant&) {
  DenaKargatu();
  const bool started = platform::run_ending_silently([&] {
    AddInObjektua = platform::com::make_object<AddIn>();
    AddInObjektua->Startup(application_);
  });
  if (!started) AddInObjektua.reset();
}

// AddInObjektua is reset even when Shutdown fails inside the trap.
void Connect::AddinInstance_OnBeginShutdown(const Variant&) {
  platform::ResumeNext trap;
  trap.run([&] {
    if (AddInObjektua) AddInObjektua->Shutdown();
  });
  AddInObjektua.reset();
}

// DenaAskatu and LeihoakItxi run before the trap, so their errors pass on and the rest is skipped.
// For kHostShutdown the beginning of shutdown is not run from here.
void Connect::AddinInstance_OnDisconnection(platform::com::DisconnectMode eRemoveMode,
                                            const Variant& vCustom) {
  DenaAskatu();
  LeihoakItxi();
  platform::ResumeNext trap;
  trap.run([&] {
    if (eRemoveMode != platform::com::DisconnectMode::kHostShutdown)
      AddinInstance_OnBeginShutdown(vCustom);
  });
  application_.reset();
}

// On each document close, the lookup popup is removed and the template copy is marked as saved.
// Example: bar "P" gives key "P Popup". A failure in either step ends the handler silently.
void Connect::WordInstantzia_DocumentBeforeClose(const std::shared_ptr<platform::word::Document>&,
                                                 bool&) {
  platform::run_ending_silently([&] {
    Text bar = Text(ProduktuIzenburua);
    Text key = bar + u" Popup";
    RemoveAddInCommandBarButtonPopup(bar, key);
    word_application()
        .Templates()
        ->Item(AddInKarpeta + u"\\" + Text(kTemplateCopyName))
        ->SetSaved(true);
  });
}

// On each selection change, the handler looks up the command bar named ProduktuIzenburua. It goes
// on only when that lookup fails with kInvalidArgument and the message has not yet been shown in
// this connection.
void Connect::WordInstantzia_WindowSelectionChange(
    const std::shared_ptr<platform::word::Selection>&) {
  platform::ResumeNext trap;
  trap.run([&] { word_application().CommandBars()->Item(Text(ProduktuIzenburua)); });
  // A lookup that succeeded, or failed with any other number, returns here.
  if (trap.number() != platform::host::kInvalidArgument || DeskargaMezuaErakutsita) return;
  trap.run([&] {
    platform::show_message_box(
        {.text = Text(kUnloadedMessage) + u" (" + support_email_address() + u").",
         .caption = Text(ProduktuIzenburua)});
  });
  // The flag is set even when showing the box failed, so the message comes at most once per
  // connection.
  DeskargaMezuaErakutsita = true;
}

void Connect::ListatuMenuAukerak() {
  // Each bar and its controls are enumerated and the results are discarded.
  for (const auto& bar : word_application().CommandBars()->Enumerate()) {
    bar->Controls()->Enumerate();
  }
}

bool Connect::interneteko_dokumentua_da(Text& path) {
  return path.starts_with(u"http://") || path.starts_with(u"https://") ||
         path.starts_with(u"ftp://");
}

bool Connect::outlook_dokumentua_da(platform::word::Document& dok) {
  return dok.Kind() == platform::word::kDocumentEmail;
}

// Any failure of the removal is skipped, and the answer is empty in every case.
Variant Connect::RemoveAddInCommandBarButtonPopup(Text&, Text&) {
  platform::ResumeNext trap;
  trap.run([&] { addin::RemoveAddInCommandBarButtonPopup(word_application()); });
  return Variant();
}

}  // namespace addin
