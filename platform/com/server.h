// A server library: a shared library that offers classes to clients through three C exports,
// declared below. The library describes itself once in a Server table; its exports hand the
// table to the serve_* helpers, so that a plug-in only supplies data:
//
//   const platform::com::Server& server();   // the plug-in's table
//   extern "C" ZZ_EXPORT int32_t STDCALL zz_com_get_class_object(const char* clsid, void** factory)
//   {
//     return platform::com::serve_class_object(server(), clsid, factory);
//   }
//   ... likewise zz_com_register_server and zz_com_unregister_server with serve_register and
//   serve_unregister.
//
// The exports answer 1 for success, 0 for a class the library does not offer, -1 for any
// other failure; no exception leaves them.
#ifndef ZZ_PLATFORM_COM_SERVER_H_
#define ZZ_PLATFORM_COM_SERVER_H_

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/com/guid.h"
#include "platform/com/ptr.h"
#include "platform/com/unknown.h"
#include "platform/export/library_export.h"
#include "platform/registry/registry_store.h"
#include "platform/text/text.h"

extern "C" {

// Sets *factory to the class factory (as an Unknown with a reference added for the caller) of
// the class whose identifier is written in `clsid` ("{...}").
ZZ_EXPORT int32_t STDCALL zz_com_get_class_object(const char* clsid, void** factory);

// Write or remove the library's registration in the registry file at `registry_file` (a UTF-8
// path); a null or empty path means the registry file's usual place (registry_file.h).
ZZ_EXPORT int32_t STDCALL zz_com_register_server(const char* registry_file);
ZZ_EXPORT int32_t STDCALL zz_com_unregister_server(const char* registry_file);

}  // extern "C"

namespace platform::com {

using platform::Text;

// Names of the three exports, for clients that bind them at run time.
inline constexpr char kGetClassObjectExport[] = "zz_com_get_class_object";
inline constexpr char kRegisterServerExport[] = "zz_com_register_server";
inline constexpr char kUnregisterServerExport[] = "zz_com_unregister_server";

using GetClassObjectFunction = int32_t(STDCALL*)(const char*, void**);
using RegisterServerFunction = int32_t(STDCALL*)(const char*);

// One interface of the type library.
struct InterfaceInfo {
  Text name;
  Guid iid;
};

// The library's type library.
struct TypeLibraryInfo {
  Text name;  // also the first half of every ProgID: name "." class name
  Guid id;
  uint16_t major_version = 1;
  uint16_t minor_version = 0;
  Text description;
  std::vector<InterfaceInfo> interfaces;
};

// A class that clients may create; its ProgID is the type library's name, "." and `name`.
struct CreatableClass {
  Text name;
  Guid clsid;
  Ptr<Unknown> (*create)();
};

// A key of the library's own beyond the classes (such as the host's add-in entries) with the
// values written into it. Unregistering removes the key with everything below it.
struct RegistryEntry {
  Text key;
  std::vector<std::pair<Text, platform::registry::RegistryValue>> values;
};

struct Server {
  TypeLibraryInfo type_library;
  std::vector<CreatableClass> classes;
  std::vector<RegistryEntry> entries;
};

// Returns the ProgID of `creatable` in `server`.
Text prog_id(const Server& server, const CreatableClass& creatable);

// The bodies of the three exports (answers as above). The library's own file, which the
// registration records, is found from the address of `server`, so the table must live in
// the library itself.
int32_t serve_class_object(const Server& server, const char* clsid, void** factory);
int32_t serve_register(const Server& server, const char* registry_file);
int32_t serve_unregister(const Server& server, const char* registry_file);

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_SERVER_H_
