// The template-facing AddIn object.
#include "addin/connection/addin_object.h"

#include "addin/connection/connection_state.h"
#include "addin/connection/dispatch_members.h"
#include "addin/connection/file_names.h"
#include "addin/connection/load_everything.h"
#include "addin/core/addin_errors.h"
#include "addin/core/itzdic03klind.h"
#include "addin/core/module_state.h"
#include "addin/popup/lookup_popup.h"
#include "addin/windows/window_instances.h"
#include "platform/errors/runtime_error.h"
#include "platform/errors/traps.h"
#include "platform/word_object/application_object.h"

namespace addin {
namespace {

using platform::Text;
using platform::com::Variant;

// A new LookupPopup is built on every call, over the current word application; the function-local
// static road is made on the first call and the same road is passed to every popup after that.
LookupPopup lookup_popup() {
  static CoreLookupRoad road;
  return LookupPopup(word_application(), road);
}

// Each entry holds a member name, its argument count and the handler that runs it. Members without
// arguments use the generic call_method or read_property handlers.
constexpr platform::com::DispatchMember<AddIn> kMembers[] = {
    {u"Word", 0, read_property<&AddIn::Word>},
    {u"Folder", 0, read_property<&AddIn::Folder>},
    {u"Version", 0, read_property<&AddIn::Version>},
    {u"Informazio_Gehiago_Erakutsi_ZUZU", 0, call_method<&AddIn::Informazio_Gehiago_Erakutsi_ZUZU>},
    {u"About_Leihoa_Erakutsi_ZUZU", 0, call_method<&AddIn::About_Leihoa_Erakutsi_ZUZU>},
    {u"Kontsulta_Eguneratu_ZUZU", 0, call_method<&AddIn::Kontsulta_Eguneratu_ZUZU>},
    {u"Menuko_Kontsulta_Eguneratu_ZUZU", 0, call_method<&AddIn::Menuko_Kontsulta_Eguneratu_ZUZU>},
    {u"CreateAddInCommandBarButtonPopup", 4,
     [](AddIn& self, std::span<const Variant> args) -> Variant {
       // The handler reads args[0] to args[3], so the count of 4 in this entry has to stay equal
       // to the number of arguments read. Each argument is copied into a local Text because the
       // method takes non-const references.
       Text texts[4];
       for (size_t i = 0; i < 4; ++i) texts[i] = args[i].as_text();
       return self.CreateAddInCommandBarButtonPopup(texts[0], texts[1], texts[2], texts[3]) !=
              nullptr;
     }},
};

}  // namespace

// Looks up `name` in kMembers and runs the matching handler.
Variant AddIn::Invoke(std::u16string_view name, std::span<const Variant> args) {
  return platform::com::dispatch_by_name(*this, kMembers, name, args);
}

// application_ is only set between Startup and Shutdown. A call before Startup or after Shutdown
// raises kWordTerminated.
platform::com::Ptr<platform::com::Unknown> AddIn::Word() {
  if (!application_) {
    raise(kWordTerminated);
  }
  return application_;
}

// AddInKarpeta is read on every call, so a later change to it is seen at once.
Text AddIn::Folder() { return AddInKarpeta; }

Text AddIn::Version() { return u"1.0"; }

// Loading runs only when the dictionary index is not loaded yet. If the loading fails, the call
// ends before the window opens; the test with a missing table expects no box and no window in that
// case.
void AddIn::Informazio_Gehiago_Erakutsi_ZUZU() {
  platform::run_ending_silently([] {
    if (!HiztegiIndizea().Kargatuak()) DenaKargatu();
    HiztegiLeihoaErakutsi();
  });
}

void AddIn::About_Leihoa_Erakutsi_ZUZU() {
  platform::run_ending_silently([] { about_window().Show(); });
}

// Both entry points build a fresh popup object and differ only in the popup method they call.
void AddIn::Kontsulta_Eguneratu_ZUZU() { lookup_popup().Kontsulta_Eguneratu_ZUZU(); }

void AddIn::Menuko_Kontsulta_Eguneratu_ZUZU() { lookup_popup().Menuko_Kontsulta_Eguneratu_ZUZU(); }

// Only the bar name reaches the popup build.
std::shared_ptr<platform::commandbars::CommandBarPopup> AddIn::CreateAddInCommandBarButtonPopup(
    Text& CBR_NAME, Text& /*CTL_NAME*/, Text& /*CTL_KEY*/, Text& /*CTL_CAPTION*/) {
  return lookup_popup().CreateAddInCommandBarButtonPopup(CBR_NAME);
}

// This goes through Word(), so after application_ is reset it raises instead of handing out an
// empty application; Shutdown's trap catches that raise.
std::shared_ptr<platform::word::Application> AddIn::own_application() {
  return platform::word::application_of(Word());
}

// application_ is assigned inside the guarded block and before the Add call, because
// own_application reads it back through Word(). For example, folder "C:\Trobisk" installs
// "C:\Trobisk\TrbZUZU0601.dot". On failure, Shutdown undoes whatever part was done and clears
// application_ before the raise.
void AddIn::Startup(const platform::com::Ptr<platform::com::Unknown>& application) {
  const bool installed = platform::run_ending_silently([&] {
    application_ = application;
    own_application()->AddIns()->Add(MakeFileSpec(Folder(), Text(kTemplateCopyName)), true);
  });
  if (!installed) {
    Shutdown();
    raise(kStartupFailed);
  }
}

// A failed delete, for example when the copy is not installed or the application is gone, is
// skipped. application_ is reset either way.
void AddIn::Shutdown() {
  platform::ResumeNext trap;
  trap.run([&] { own_application()->AddIns()->Item(Text(kTemplateCopyName))->Delete(); });
  application_.reset();
}

}  // namespace addin
