// The test server library: the class Calculator with its dual interface and the add-in
// connection interface, served and registered through the three server exports.
#include <cstdint>
#include <string>

#include "platform/com/addin_connection.h"
#include "platform/com/object.h"
#include "platform/com/registration.h"
#include "platform/com/server.h"
#include "platform/com/test_plugin/test_interfaces.h"
#include "platform/errors/runtime_error.h"
#include "platform/export/library_export.h"

namespace platform::com_test {
namespace {

using platform::Text;
using platform::com::Variant;

// Raised by each Calculator constructor and lowered by each destructor. zz_com_test_live_objects
// reports it, so tests can see objects being destroyed.
int32_t live_calculators = 0;

// Serves both interfaces from one object. Calls through slots reach the overrides directly, and
// late-bound calls go through Invoke to the kMembers table.
class Calculator final : public platform::com::Object<ICalculator, platform::com::AddinConnection> {
 public:
  Calculator() { ++live_calculators; }
  ~Calculator() override { --live_calculators; }

  int32_t Add(int32_t a, int32_t b) override { return a + b; }
  Text Greeting() override { return u"Kaixo"; }
  void Fail() override {
    // The test expects this number, source and description to reach the caller unchanged.
    throw platform::RuntimeError(static_cast<int32_t>(0x80041002), u"Calculator.Fail",
                                 u"Add-In has terminated");
  }

  // The application reference is kept until OnDisconnection. Each mode is logged as its number.
  void OnConnection(const platform::com::Ptr<platform::com::Unknown>& application,
                    platform::com::ConnectMode connect_mode,
                    const platform::com::Ptr<platform::com::Unknown>&, const Variant&) override {
    application_ = application;
    note(u"connection " + number(static_cast<int32_t>(connect_mode)));
  }
  void OnDisconnection(platform::com::DisconnectMode remove_mode, const Variant&) override {
    // Drops the application reference that OnConnection stored.
    application_.reset();
    note(u"disconnection " + number(static_cast<int32_t>(remove_mode)));
  }
  void OnAddInsUpdate(const Variant&) override { note(u"add-ins changed"); }
  void OnStartupComplete(const Variant&) override { note(u"start-up complete"); }
  void OnBeginShutdown(const Variant&) override { note(u"begin shutdown"); }

  Variant Invoke(std::u16string_view name, std::span<const Variant> args) override;
  const Text& log() const { return log_; }

 private:
  // Writes the number in decimal, so -1 becomes "-1".
  static Text number(int32_t value) { return platform::from_ansi(std::to_string(value)); }
  // Each event ends with a newline, so Log returns one event per line, in order.
  void note(const Text& event) { log_ += event + u"\n"; }

  platform::com::Ptr<platform::com::Unknown> application_;
  Text log_;
};

// Each entry pairs a member name with its argument count and a call on the object.
constexpr platform::com::DispatchMember<Calculator> kMembers[] = {
    {u"Add", 2,
     [](Calculator& self, std::span<const Variant> args) -> Variant {
       // as_int32 throws RuntimeError 13 when an argument is not a 32-bit integer.
       return self.Add(args[0].as_int32(), args[1].as_int32());
     }},
    {u"Greeting", 0,
     [](Calculator& self, std::span<const Variant>) -> Variant { return self.Greeting(); }},
    {u"Fail", 0,
     [](Calculator& self, std::span<const Variant>) -> Variant {
       self.Fail();
       return Variant();
     }},
    {u"Log", 0, [](Calculator& self, std::span<const Variant>) -> Variant { return self.log(); }},
    {u"Self", 0,
     [](Calculator& self, std::span<const Variant>) -> Variant {
       // Returns the object itself as ICalculator, so a caller can make a further late-bound call
       // on the result.
       return platform::com::Ptr<ICalculator>::share(&self);
     }},
};

Variant Calculator::Invoke(std::u16string_view name, std::span<const Variant> args) {
  // Names not in kMembers give error 438, as the tests expect.
  return platform::com::dispatch_by_name(*this, kMembers, name, args);
}

platform::com::Ptr<platform::com::Unknown> create_calculator() {
  // The table's create function: builds a new Calculator and hands it out as Unknown.
  return platform::com::query<platform::com::Unknown>(platform::com::make_object<Calculator>());
}

const platform::com::Server& server() {
  // A function-local static, built once on first use and kept inside the library. serve_* finds
  // the library's file from its address. It holds one class and two add-in entries: the
  // current-user entry with four values and the machine entry with LoadBehavior only.
  static const platform::com::Server table = {
      .type_library = {.name = u"ZZComTest",
                       .id = kTypeLibraryId,
                       .major_version = 1,
                       .minor_version = 0,
                       .description = u"Test Project",
                       .interfaces = {{u"ICalculator", ICalculator::kIid}}},
      .classes = {{u"Calculator", kCalculatorClsid, create_calculator}},
      .entries = {{platform::com::addin_list_key(
                       u"HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Word", kCalculatorProgId),
                   {{platform::com::kFriendlyNameValue, Text(u"Trobisk ZA/NO Hiztegia")},
                    {platform::com::kDescriptionValue, Text(u"Trobisk ZA/NO Hiztegia")},
                    {platform::com::kLoadBehaviorValue, uint32_t{16}},
                    {platform::com::kCommandLineSafeValue, uint32_t{0}}}},
                  {platform::com::addin_list_key(
                       u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\Word", kCalculatorProgId),
                   {{platform::com::kLoadBehaviorValue, uint32_t{platform::com::kLoadAtStartup}}}}},
  };
  return table;
}

}  // namespace
}  // namespace platform::com_test

extern "C" {

// The three server exports do nothing but pass the plug-in's table to the serve_* helpers.
ZZ_EXPORT int32_t STDCALL zz_com_get_class_object(const char* clsid, void** factory) {
  return platform::com::serve_class_object(platform::com_test::server(), clsid, factory);
}

ZZ_EXPORT int32_t STDCALL zz_com_register_server(const char* registry_file) {
  return platform::com::serve_register(platform::com_test::server(), registry_file);
}

ZZ_EXPORT int32_t STDCALL zz_com_unregister_server(const char* registry_file) {
  return platform::com::serve_unregister(platform::com_test::server(), registry_file);
}

// A test-only export with default calling convention, matching LiveObjectsFunction rather than the
// server signatures.
ZZ_EXPORT int32_t zz_com_test_live_objects() { return platform::com_test::live_calculators; }

}  // extern "C"
