// Registration of a server library in the registry store, and the keys where it lies:
//
//   HKEY_CLASSES_ROOT\<ProgID>                         @ = ProgID
//   HKEY_CLASSES_ROOT\<ProgID>\CLSID                   @ = class identifier
//   HKEY_CLASSES_ROOT\CLSID\<clsid>                    @ = ProgID
//   HKEY_CLASSES_ROOT\CLSID\<clsid>\InprocServer32     @ = library path, ThreadingModel =
//   "Apartment" HKEY_CLASSES_ROOT\CLSID\<clsid>\ProgID             @ = ProgID
//   HKEY_CLASSES_ROOT\CLSID\<clsid>\TypeLib            @ = type library identifier
//   HKEY_CLASSES_ROOT\CLSID\<clsid>\VERSION            @ = "<major>.<minor>"
//   HKEY_CLASSES_ROOT\TypeLib\<libid>\<major>.<minor>  @ = description
//     ...\<major>.<minor>\0\win32                      @ = library path
//     ...\<major>.<minor>\FLAGS                        @ = "0"
//     ...\<major>.<minor>\HELPDIR                      @ = the library's folder
//   HKEY_CLASSES_ROOT\Interface\<iid>                  @ = interface name
//   HKEY_CLASSES_ROOT\Interface\<iid>\TypeLib          @ = type library identifier, Version =
//   "<major>.<minor>" and every RegistryEntry of the server with its values.
//
// Identifiers are written in the braced upper-case form. All texts are registry texts, all
// numbers 32-bit registry numbers.
#ifndef ZZ_PLATFORM_COM_REGISTRATION_H_
#define ZZ_PLATFORM_COM_REGISTRATION_H_

#include <string_view>

#include "platform/com/guid.h"
#include "platform/com/server.h"
#include "platform/registry/registry_store.h"
#include "platform/text/text.h"

namespace platform::com {

// Writes the registration of `server`, whose library file is `library_path`, into `store`.
// Whatever an earlier registration of the same server wrote is removed first, so registering
// twice leaves one registration.
void register_server(platform::registry::RegistryStore& store, const Server& server,
                     const Text& library_path);

// Removes from `store` every key that register_server writes for `server`, with everything
// below it; keys above them that exist only through them go too, keys created on their own stay.
void unregister_server(platform::registry::RegistryStore& store, const Server& server);

// Key paths of the layout above.
Text prog_id_key(std::u16string_view prog_id);
Text class_key(const Guid& clsid);
Text class_server_key(const Guid& clsid);  // ...\InprocServer32

// The entry of an add-in in a host's add-in list: "<host_key>\Addins\<ProgID>", with values of
// these names. The host loads an add-in whose load behaviour is kLoadAtStartup at its start.
Text addin_list_key(std::u16string_view host_key, std::u16string_view prog_id);
inline constexpr char16_t kFriendlyNameValue[] = u"FriendlyName";
inline constexpr char16_t kDescriptionValue[] = u"Description";
inline constexpr char16_t kLoadBehaviorValue[] = u"LoadBehavior";
inline constexpr char16_t kCommandLineSafeValue[] = u"CommandLineSafe";
inline constexpr uint32_t kLoadAtStartup = 3;

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_REGISTRATION_H_
