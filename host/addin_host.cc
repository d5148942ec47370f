// Connecting the word processor's add-ins and reaching them from the templates' macros.
#include "host/addin_host.h"

#include <cinttypes>

#include "platform/com/create_object.h"
#include "platform/com/dispatch.h"
#include "platform/com/registration.h"
#include "platform/com/variant.h"
#include "platform/errors/runtime_error.h"
#include "platform/word_object/application_object.h"

namespace host {

using platform::Text;

// Keeps only add-ins whose LoadBehavior equals kLoadAtStartup; a subkey with no such number value
// gives an empty optional, which never compares equal and so is skipped.
std::vector<Text> startup_addins(const platform::registry::RegistryStore& store) {
  std::vector<Text> found;
  for (const Text& name : store.subkey_names(kWordAddinsKey)) {
    std::optional<uint32_t> behaviour =
        store.number_value(Text(kWordAddinsKey) + u"\\" + name, platform::com::kLoadBehaviorValue);
    if (behaviour == platform::com::kLoadAtStartup) found.push_back(name);
  }
  return found;
}

// Formats the number by its sign: negative numbers as the eight hex digits of their unsigned bit
// pattern, so -2147217406 gives "0x80041002", and others in decimal, so 4198 gives "4198".
std::string describe_error(int32_t number, const Text& source, const Text& description) {
  char hex[16];
  // The buffer holds "0x", eight digits and the terminator, 11 bytes in all.
  std::snprintf(hex, sizeof hex, "0x%08" PRIX32, static_cast<uint32_t>(number));
  std::string text = number < 0 ? hex : std::to_string(number);
  return "error " + text + " (" + platform::to_utf8(source) +
         "): " + platform::to_utf8(description);
}

// The report line comes first; the cause, when there is one, goes to standard error on a line of
// its own.
void report_error(std::FILE* report, const std::string& prefix,
                  const platform::RuntimeError& error) {
  std::fprintf(report, "%s%s\n", prefix.c_str(),
               describe_error(error.number(), error.source(), error.description()).c_str());
  if (error.cause().empty()) return;
  // Flushes the report so its line is written before the cause appears on standard error.
  std::fflush(report);
  std::fprintf(stderr, "word_host: %s\n", platform::to_utf8(error.cause()).c_str());
}

AddinHost::AddinHost(std::shared_ptr<platform::word::Application> application,
                     platform::registry::RegistryStore store, std::FILE* report)
    : application_(std::move(application)),
      application_object_(platform::word::make_application_object(application_)),
      store_(std::move(store)),
      report_(report) {}

// Runs one notification of `addin`. A RuntimeError is reported as "<what> of <ProgID> failed:
// <error>" and goes no further; any other exception reaches the caller.
template <class Step>
void AddinHost::notify(const Connected& addin, const char* what, Step&& step) {
  try {
    step();
  } catch (const platform::RuntimeError& error) {
    report_error(
        report_,
        std::string(what) + " of " + platform::to_utf8(addin.prog_id) + " failed: ", error);
  }
}

// The order matters: the duplicate check comes first, then creation, then the interface check, and
// only then the list. A failure at any of these leaves connected_ and last_prog_id_ as they were.
bool AddinHost::Connect(const Text& prog_id, platform::com::ConnectMode mode) {
  if (find(prog_id) != connected_.end()) {
    std::fprintf(report_, "%s is connected already\n", platform::to_utf8(prog_id).c_str());
    return false;
  }
  Connected addin{prog_id, nullptr};
  try {
    addin.connection = platform::com::query<platform::com::AddinConnection>(
        platform::com::create_object(prog_id, store_));
  } catch (const platform::RuntimeError& error) {
    report_error(report_, "cannot create " + platform::to_utf8(prog_id) + ": ", error);
    return false;
  }
  // The object was created but does not give the add-in connection interface.
  if (!addin.connection) {
    std::fprintf(report_, "%s is no add-in\n", platform::to_utf8(prog_id).c_str());
    return false;
  }
  // The add-in is listed and becomes the last one before OnConnection runs. A Connect of the same
  // ProgID from inside it is then refused, and global_prog_id already names its library. An add-in
  // whose OnConnection fails stays connected.
  connected_.push_back(addin);
  last_prog_id_ = prog_id;
  notify(addin, "connection", [&] {
    addin.connection->OnConnection(application_object_, mode, nullptr, platform::com::Variant());
  });
  return true;
}

void AddinHost::StartupComplete() {
  // Iterates over a copy, so a notification that connects or removes add-ins cannot invalidate the
  // loop.
  for (const Connected& addin : std::vector<Connected>(connected_)) {
    notify(addin, "start-up complete",
           [&] { addin.connection->OnStartupComplete(platform::com::Variant()); });
  }
}

void AddinHost::Shutdown() {
  // The moved-from vector's state is unspecified, so clear() makes it empty. No connected add-in
  // remains while the notifications run.
  const std::vector<Connected> addins = std::move(connected_);
  connected_.clear();
  // Every add-in is told of the shutdown before any one is disconnected.
  for (const Connected& addin : addins) {
    notify(addin, "begin shutdown",
           [&] { addin.connection->OnBeginShutdown(platform::com::Variant()); });
  }
  for (const Connected& addin : addins) {
    notify(addin, "disconnection", [&] {
      addin.connection->OnDisconnection(platform::com::DisconnectMode::kHostShutdown,
                                        platform::com::Variant());
    });
  }
}

// Two ProgIDs match when neither is caselessly less than the other, that is, when they are equal
// apart from letter case.
std::vector<AddinHost::Connected>::iterator AddinHost::find(const Text& prog_id) {
  for (auto it = connected_.begin(); it != connected_.end(); ++it) {
    if (!platform::registry::CaselessLess()(it->prog_id, prog_id) &&
        !platform::registry::CaselessLess()(prog_id, it->prog_id)) {
      return it;
    }
  }
  return connected_.end();
}

bool AddinHost::Remove(const Text& prog_id) {
  auto it = find(prog_id);
  if (it == connected_.end()) {
    std::fprintf(report_, "%s is not connected\n", platform::to_utf8(prog_id).c_str());
    return false;
  }
  // Copied before erase, because erase invalidates `it`. The add-in is out of the list before it
  // is told of its disconnection.
  const Connected addin = *it;
  connected_.erase(it);
  notify(addin, "disconnection", [&] {
    addin.connection->OnDisconnection(platform::com::DisconnectMode::kUserClosed,
                                      platform::com::Variant());
  });
  return true;
}

// The library part is everything before the first dot, so "TrbZUZU06.Connect" gives
// "TrbZUZU06.Global". A ProgID with no dot is kept whole.
Text AddinHost::global_prog_id() const {
  return last_prog_id_.substr(0, last_prog_id_.find(u'.')) + u".Global";
}

// A failure of creation or of either property is turned into the describe_error text rather than
// thrown.
Text AddinHost::GlobalAddIn() {
  try {
    platform::com::Variant global(platform::com::create_object(global_prog_id(), store_));
    return u"AddIn " +
           platform::com::invoke(platform::com::invoke(global, u"AddIn"), u"Version").as_text();
  } catch (const platform::RuntimeError& error) {
    return platform::from_utf8(describe_error(error.number(), error.source(), error.description()));
  }
}

// Unlike GlobalAddIn, any RuntimeError from creation or either call reaches the caller.
void AddinHost::CallMember(const Text& object, const Text& member) {
  platform::com::Variant global(platform::com::create_object(global_prog_id(), store_));
  platform::com::invoke(platform::com::invoke(global, object), member);
}

}  // namespace host
