// The word processor's side of its COM add-ins: finding the add-ins registered to load at
// start-up, connecting them, telling them of start-up, shutdown and removal, and running the
// installed templates' macros through the add-ins' global objects.
#ifndef ZZ_HOST_ADDIN_HOST_H_
#define ZZ_HOST_ADDIN_HOST_H_

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/addin_connection.h"
#include "platform/com/ptr.h"
#include "platform/errors/runtime_error.h"
#include "platform/registry/registry_store.h"
#include "platform/template/macro_target.h"
#include "platform/text/text.h"
#include "platform/word/application.h"

namespace host {

// The key under which add-ins are registered for all users; an add-in with LoadBehavior 3
// there is loaded at every start.
inline constexpr char16_t kWordAddinsKey[] =
    u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\Word\\Addins";

// Returns the ProgIDs registered under kWordAddinsKey with LoadBehavior 3, in caseless order.
std::vector<platform::Text> startup_addins(const platform::registry::RegistryStore& store);

class AddinHost : public platform::templates::MacroTarget {
 public:
  // Reports of failing notifications go to `report`.
  AddinHost(std::shared_ptr<platform::word::Application> application,
            platform::registry::RegistryStore store, std::FILE* report);

  // Replaces the registry store that add-ins are created from.
  void SetStore(platform::registry::RegistryStore store) { store_ = std::move(store); }

  // Creates the add-in `prog_id` and connects it in `mode`; when connected after start-up its
  // start-up runs inside the connection. Returns whether it was created; an add-in that is
  // connected already is reported and not connected again.
  bool Connect(const platform::Text& prog_id, platform::com::ConnectMode mode);
  // Tells every connected add-in that start-up is complete.
  void StartupComplete();
  // Tells every connected add-in that the host begins to shut down, then disconnects each.
  void Shutdown();
  // Disconnects the add-in `prog_id` as the user removes it while the host runs on, and drops
  // it. Returns whether it was connected; one that is not is reported.
  bool Remove(const platform::Text& prog_id);
  // Returns the AddIn property of the global object of the library of the add-in connected
  // last, as a text: "AddIn" and its Version, or the error it raised.
  platform::Text GlobalAddIn();

  // Calls `member` on the object that the global object of the library of the add-in
  // connected last hands out as its property `object`; a failure reaches the caller.
  void CallMember(const platform::Text& object, const platform::Text& member) override;

 private:
  struct Connected {
    platform::Text prog_id;
    platform::com::Ptr<platform::com::AddinConnection> connection;
  };
  template <class Step>
  void notify(const Connected& addin, const char* what, Step&& step);
  // The connected add-in `prog_id` (letter case aside), or the end of connected_.
  std::vector<Connected>::iterator find(const platform::Text& prog_id);
  platform::Text global_prog_id() const;

  std::shared_ptr<platform::word::Application> application_;
  platform::com::Ptr<platform::com::Unknown> application_object_;
  platform::registry::RegistryStore store_;
  std::FILE* report_;
  std::vector<Connected> connected_;
  platform::Text last_prog_id_;
};

// Returns `error` as the host reports it: "error 0x80041002 (Global.AddIn): Add-In has terminated".
std::string describe_error(int32_t number, const platform::Text& source,
                           const platform::Text& description);

// Prints `prefix` and `error` as describe_error gives it on `report`, and the error's cause
// (the file and the system's reason), when it has one, on standard error.
void report_error(std::FILE* report, const std::string& prefix,
                  const platform::RuntimeError& error);

}  // namespace host

#endif  // ZZ_HOST_ADDIN_HOST_H_
