// Tests of a server library end to end: the test plug-in registers itself into a registry file,
// its class is created by ProgID and by class identifier through its factory, called through
// its slots and by name, released, and unregistered.
#include "platform/com/server.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/com/addin_connection.h"
#include "platform/com/create_object.h"
#include "platform/com/registration.h"
#include "platform/com/server_library.h"
#include "platform/com/test_plugin/test_interfaces.h"
#include "platform/errors/runtime_error_matchers.h"
#include "platform/registry/registry_file.h"

namespace platform::com {
namespace {

using platform::RaisesRuntimeError;
using platform::Text;
using testing::HasSubstr;

// Keys where the plug-in's two add-in entries are expected, under the current user and under the
// machine.
constexpr char16_t kWordAddin[] =
    u"HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Word\\Addins\\ZZComTest.Calculator";
constexpr char16_t kMachineAddin[] =
    u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\Word\\Addins\\ZZComTest.Calculator";

// A file that cannot be opened reads as an empty string, since the stream gives no characters.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each test gets its own folder and registry file path, and the plug-in is opened directly so that
// its extra export can be reached.
class ServerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes that run at the same time from
    // sharing a registry file.
    folder_ = std::filesystem::temp_directory_path() / ("zz_com_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    registry_ = (folder_ / "registry.txt").string();
    // The tests rely on this being the same loaded library that create_object later uses, so
    // live_objects_ counts the objects those calls create.
    plugin_ = dlopen(ZZ_TEST_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    // An assertion in SetUp ends the test here, before any member that needs the plug-in is used.
    ASSERT_NE(plugin_, nullptr) << dlerror();
    live_objects_ = export_of<platform::com_test::LiveObjectsFunction>("zz_com_test_live_objects");
  }
  // Some tests set the registry file variable; unsetting it keeps that setting from reaching the
  // tests that follow.
  void TearDown() override {
    unsetenv(platform::registry::kRegistryFileVariable);
    std::filesystem::remove_all(folder_);
  }

  template <class Function>
  Function export_of(const char* name) {
    // Gives nullptr for a name the plug-in does not export; callers do not check for it.
    return reinterpret_cast<Function>(dlsym(plugin_, name));
  }

  // Registers through the same path a registration tool uses, then reads the file back, so each
  // call shows the file after one more registration.
  platform::registry::RegistryStore registered() {
    register_library(plugin_path_, registry_);
    return platform::registry::load_registry_file(registry_);
  }

  std::filesystem::path folder_;
  std::string registry_;
  void* plugin_ = nullptr;
  const Text plugin_path_ = platform::from_utf8(ZZ_TEST_PLUGIN);
  platform::com_test::LiveObjectsFunction live_objects_ = nullptr;
};

TEST_F(ServerTest, RegistersTheTypeLibraryTheClassAndTheAddinEntries) {
  platform::registry::RegistryStore store = registered();
  // The registration is expected to record the canonical path of the library, not the path it was
  // loaded by.
  Text plugin = platform::from_utf8(std::filesystem::canonical(ZZ_TEST_PLUGIN).string());
  Text clsid = platform::com_test::kCalculatorClsid.to_text();
  EXPECT_EQ(class_id_of(platform::com_test::kCalculatorProgId, store),
            platform::com_test::kCalculatorClsid);
  EXPECT_EQ(store.text_value(class_server_key(platform::com_test::kCalculatorClsid), u""), plugin);
  EXPECT_EQ(
      store.text_value(class_server_key(platform::com_test::kCalculatorClsid), u"ThreadingModel"),
      u"Apartment");
  EXPECT_EQ(store.text_value(class_key(platform::com_test::kCalculatorClsid) + u"\\ProgID", u""),
            platform::com_test::kCalculatorProgId);
  Text library =
      u"HKEY_CLASSES_ROOT\\TypeLib\\" + platform::com_test::kTypeLibraryId.to_text() + u"\\1.0";
  EXPECT_EQ(store.text_value(library, u""), u"Test Project");
  EXPECT_EQ(store.text_value(library + u"\\0\\win32", u""), plugin);
  EXPECT_EQ(
      store.text_value(
          u"HKEY_CLASSES_ROOT\\Interface\\" + platform::com_test::ICalculator::kIid.to_text(), u""),
      u"ICalculator");
  EXPECT_EQ(store.text_value(kWordAddin, kFriendlyNameValue), u"Trobisk ZA/NO Hiztegia");
  EXPECT_EQ(store.text_value(kWordAddin, kDescriptionValue), u"Trobisk ZA/NO Hiztegia");
  // 16 and 0 are the numbers the plug-in's table gives for its current-user entry.
  EXPECT_EQ(store.number_value(kWordAddin, kLoadBehaviorValue), 16u);
  EXPECT_EQ(store.number_value(kWordAddin, kCommandLineSafeValue), 0u);
  // The machine entry carries only LoadBehavior, with the load-at-startup value.
  EXPECT_EQ(store.number_value(kMachineAddin, kLoadBehaviorValue), kLoadAtStartup);
  // A second registration over the same file must leave the store equal, so registering is
  // repeatable.
  EXPECT_EQ(registered(), store);  // registering again changes nothing
}

TEST_F(ServerTest, CreatesByProgIdAndByClassIdCallsAndReleases) {
  platform::registry::RegistryStore store = registered();
  // Three spellings of one class: the exact ProgID, the ProgID in lower case, and the class
  // identifier text. So ProgID lookup must ignore case.
  for (Text name : {Text(platform::com_test::kCalculatorProgId), Text(u"zzcomtest.calculator"),
                    platform::com_test::kCalculatorClsid.to_text()}) {
    Ptr<platform::com_test::ICalculator> calculator =
        query<platform::com_test::ICalculator>(create_object(name, store));
    ASSERT_TRUE(calculator) << platform::to_utf8(name);
    // A count of exactly 1 on every pass also shows that the previous pass's object was destroyed.
    EXPECT_EQ(live_objects_(), 1);
    EXPECT_EQ(calculator->Add(2, 3), 5);
    EXPECT_EQ(calculator->Greeting(), u"Kaixo");
    Variant object(calculator);
    // "add" in lower case still finds the member Add, so late-bound names are matched without
    // regard to case.
    EXPECT_EQ(invoke(object, u"add", {int32_t{40}, int32_t{2}}), Variant(int32_t{42}));
    // "Self" returns the object itself, so a second late-bound call can be made on its result.
    EXPECT_EQ(invoke(invoke(object, u"Self"), u"Greeting"), Variant(u"Kaixo"));
    // The Variant holds its own reference. Both it and calculator must be dropped before the count
    // can fall to 0.
    object = Variant();
    calculator.reset();
    EXPECT_EQ(live_objects_(), 0);  // the destructor ran
  }
}

TEST_F(ServerTest, ErrorsOfTheLibraryReachTheCallerWithNumberSourceAndText) {
  Ptr<Unknown> object = create_object(platform::com_test::kCalculatorProgId, registered());
  try {
    invoke(Variant(object), u"Fail");
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& error) {
    // Number, source and description thrown inside the library must reach the caller unchanged.
    EXPECT_EQ(error.number(), static_cast<int32_t>(0x80041002));
    EXPECT_EQ(error.source(), u"Calculator.Fail");
    EXPECT_EQ(error.description(), u"Add-In has terminated");
  }
  // A member name the object lacks gives error 438.
  EXPECT_THAT([&] { invoke(Variant(object), u"Nothing here"); }, RaisesRuntimeError(438));
}

TEST_F(ServerTest, TheConnectionInterfaceCarriesTheModes) {
  Ptr<AddinConnection> connection =
      query<AddinConnection>(create_object(platform::com_test::kCalculatorProgId, registered()));
  ASSERT_TRUE(connection);
  // The expected log below shows each mode as its number: kStartup 1, kHostShutdown 0,
  // kAfterStartup 0, kUserClosed 1. It also shows that notifications are recorded in call order.
  connection->OnConnection(nullptr, ConnectMode::kStartup, nullptr, Variant());
  connection->OnStartupComplete(Variant());
  connection->OnAddInsUpdate(Variant());
  connection->OnBeginShutdown(Variant());
  connection->OnDisconnection(DisconnectMode::kHostShutdown, Variant());
  connection->OnConnection(nullptr, ConnectMode::kAfterStartup, nullptr, Variant());
  connection->OnDisconnection(DisconnectMode::kUserClosed, Variant());
  EXPECT_EQ(invoke(Variant(Ptr<Dispatch>(connection)), u"Log"),
            Variant(u"connection 1\nstart-up complete\nadd-ins changed\nbegin shutdown\n"
                    u"disconnection 0\nconnection 0\ndisconnection 1\n"));
}

TEST_F(ServerTest, UnregisterRemovesEveryKeyItWroteAndNothingElse) {
  platform::registry::RegistryStore before;
  // The Addins parent key and an unrelated class key exist before registration; unregistering must
  // leave both in place.
  before.create_key(u"HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Word\\Addins");
  before.set_value(u"HKEY_CLASSES_ROOT\\CLSID\\{00000000-0000-0000-0000-000000000001}", u"",
                   Text(u"other"));
  platform::registry::save_registry_file(before, registry_);
  std::string text_before = read_file(registry_);
  platform::registry::RegistryStore store = registered();
  // More than 10 new keys shows that the registration really wrote something before it is undone.
  EXPECT_GT(store.keys().size(), before.keys().size() + 10);
  unregister_library(plugin_path_, registry_);
  // After unregistering, the file must be byte for byte what it was before registering.
  EXPECT_EQ(read_file(registry_), text_before);
  EXPECT_THAT(
      [&] {
        // Once unregistered, the ProgID no longer resolves and creation fails with 429.
        create_object(platform::com_test::kCalculatorProgId,
                      platform::registry::load_registry_file(registry_));
      },
      RaisesRuntimeError(429));
}

TEST_F(ServerTest, TheRegistryFileComesFromTheEnvironmentWhenNoneIsGiven) {
  setenv(platform::registry::kRegistryFileVariable, registry_.c_str(), 1);
  // An empty registry file argument makes the export use the file named by the environment
  // variable. create_object without a store then reads the same file.
  register_library(plugin_path_, "");
  Ptr<Unknown> object = create_object(platform::com_test::kCalculatorProgId);
  EXPECT_TRUE(query<platform::com_test::ICalculator>(object));
}

TEST_F(ServerTest, FailuresAreClearAndLeaveTheRegistryFileAlone) {
  // The third line opens a quoted text that never closes, so the file cannot be parsed.
  std::ofstream(registry_) << "zz-registry 1\n[K]\n\"broken\n";
  std::string damaged = read_file(registry_);
  testing::internal::CaptureStderr();
  EXPECT_THROW(register_library(plugin_path_, registry_), platform::registry::RegistryError);
  // The export's reason names the export, the registry file and the failing line.
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("zz_com_register_server: registry file '" + registry_ +
                        "': line 3: unterminated text"));
  EXPECT_THAT(
      [&] { register_library(platform::from_utf8(registry_), registry_); },
      testing::ThrowsMessage<platform::registry::RegistryError>(HasSubstr("cannot be loaded")));
  // Neither failure may rewrite the damaged file.
  EXPECT_EQ(read_file(registry_), damaged);
  setenv(platform::registry::kRegistryFileVariable, registry_.c_str(), 1);
  EXPECT_THAT([] { create_object(platform::com_test::kCalculatorProgId); },
              RaisesRuntimeError(429));

  platform::registry::RegistryStore store;
  // Each creation failure below gives 429: an unknown ProgID, a server file that does not exist,
  // and a library that does not serve the class.
  EXPECT_THAT([&] { create_object(u"No.Such", store); }, RaisesRuntimeError(429));
  store.set_value(class_server_key(platform::com_test::kCalculatorClsid), u"",
                  platform::from_utf8((folder_ / "none.so").string()));
  EXPECT_THAT([&] { create_object(platform::com_test::kCalculatorClsid.to_text(), store); },
              RaisesRuntimeError(429));
  Guid other = make_guid("{00000000-0000-0000-0000-0000000000AA}");
  store.set_value(class_server_key(other), u"", platform::from_utf8(ZZ_TEST_PLUGIN));
  EXPECT_THAT([&] { create_object(other.to_text(), store); },
              RaisesRuntimeError(429));  // not served

  GetClassObjectFunction get_class_object =
      export_of<GetClassObjectFunction>(kGetClassObjectExport);
  // factory is set to a non-null value first, so the test can see that a failed call resets it to
  // nullptr.
  void* factory = &store;
  // A malformed identifier, a null identifier and a null output pointer each give -1, not 0.
  EXPECT_EQ(get_class_object("not an identifier", &factory), -1);
  EXPECT_EQ(factory, nullptr);
  EXPECT_EQ(get_class_object(nullptr, &factory), -1);
  EXPECT_EQ(get_class_object(other.to_string().c_str(), nullptr), -1);
}

}  // namespace
}  // namespace platform::com
