// The add-in library TrbZUZU06: its type library, its three creatable classes and its
// registration, served through the three server exports, which are its only visible symbols.
#include <cstdint>

#include "addin/connection/addin_interfaces.h"
#include "addin/connection/category_tables_object.h"
#include "addin/connection/connect.h"
#include "addin/connection/global_object.h"
#include "addin/core/module_state.h"
#include "platform/com/registration.h"
#include "platform/com/server.h"
#include "platform/export/library_export.h"

namespace addin {
namespace {

using platform::Text;

// These are the word processor's per-user and machine-wide registry roots; under each,
// addin_list_key builds the add-in list key of the Connect ProgId.
constexpr char16_t kWordUserKey[] = u"HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Word";
constexpr char16_t kWordMachineKey[] = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\Word";
constexpr char16_t kConnectProgId[] = u"TrbZUZU06.Connect";

// Makes a T and hands it out through its Unknown interface, the form in which each class entry's
// factory returns it.
template <class T>
platform::com::Ptr<platform::com::Unknown> create() {
  return platform::com::query<platform::com::Unknown>(platform::com::make_object<T>());
}

// The table is built on the first call and kept, so all three exports share it. The user key gets
// the product title as name and description, load behaviour 16 and command-line-safe 0; the
// machine key gets only the start-up load behaviour.
const platform::com::Server& server() {
  static const platform::com::Server table = {
      .type_library = {.name = u"TrbZUZU06",
                       .id = kTypeLibraryId,
                       .major_version = 1,
                       .minor_version = 0,
                       .description = u"AddIn Project",
                       .interfaces = {{u"_Connect", ConnectInterface::kIid},
                                      {u"_TrbKatBatKlasea", TrbKatBatKlaseaInterface::kIid},
                                      {u"_AddIn", AddInInterface::kIid},
                                      {u"_Global", GlobalInterface::kIid}}},
      .classes = {{u"Connect", kConnectClsid, create<Connect>},
                  {u"TrbKatBatKlasea", kTrbKatBatKlaseaClsid, create<TrbKatBatKlaseaObject>},
                  {u"Global", kGlobalClsid, create<Global>}},
      .entries = {{platform::com::addin_list_key(kWordUserKey, kConnectProgId),
                   {{platform::com::kFriendlyNameValue, Text(ProduktuIzenburua)},
                    {platform::com::kDescriptionValue, Text(ProduktuIzenburua)},
                    {platform::com::kLoadBehaviorValue, uint32_t{16}},
                    {platform::com::kCommandLineSafeValue, uint32_t{0}}}},
                  {platform::com::addin_list_key(kWordMachineKey, kConnectProgId),
                   {{platform::com::kLoadBehaviorValue, uint32_t{platform::com::kLoadAtStartup}}}}},
  };
  return table;
}

}  // namespace
}  // namespace addin

extern "C" {

// Each export only passes its argument, together with the shared table, to the matching platform
// server call and returns that call's result unchanged.
ZZ_EXPORT int32_t STDCALL zz_com_get_class_object(const char* clsid, void** factory) {
  return platform::com::serve_class_object(addin::server(), clsid, factory);
}

// registry_file is passed through untouched to serve_register.
ZZ_EXPORT int32_t STDCALL zz_com_register_server(const char* registry_file) {
  return platform::com::serve_register(addin::server(), registry_file);
}

ZZ_EXPORT int32_t STDCALL zz_com_unregister_server(const char* registry_file) {
  return platform::com::serve_unregister(addin::server(), registry_file);
}

}  // extern "C"
