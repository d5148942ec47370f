// Finding, loading and asking a server library for a new object.
#include "platform/com/create_object.h"

#include <string>

#include "platform/com/class_factory.h"
#include "platform/com/registration.h"
#include "platform/com/server.h"
#include "platform/com/server_library.h"
#include "platform/errors/runtime_error.h"
#include "platform/registry/registry_file.h"

namespace platform::com {
namespace {

// Every failure to create becomes run-time error 429, with the class name as its source.
[[noreturn]] void cannot_create(std::u16string_view class_name, const Text& reason) {
  throw platform::RuntimeError(429, Text(class_name),
                               u"ActiveX component can't create object: " + reason);
}

}  // namespace

// Reads the default value of the prog id's CLSID subkey. No value, or text that does not parse as
// a guid, gives no id.
std::optional<Guid> class_id_of(std::u16string_view prog_id,
                                const platform::registry::RegistryStore& store) {
  std::optional<Text> clsid = store.text_value(prog_id_key(prog_id) + u"\\CLSID", u"");
  return clsid ? Guid::parse(*clsid) : std::nullopt;
}

Ptr<Unknown> create_object(std::u16string_view class_name,
                           const platform::registry::RegistryStore& store) {
  // A name beginning with "{" is taken as the class id itself; any other name is looked up as a
  // prog id.
  std::optional<Guid> clsid =
      class_name.starts_with(u"{") ? Guid::parse(class_name) : class_id_of(class_name, store);
  if (!clsid) cannot_create(class_name, u"the class is not registered");
  std::optional<Text> path = store.text_value(class_server_key(*clsid), u"");
  if (!path || path->empty()) cannot_create(class_name, u"the class has no library registered");

  Text problem;
  auto get_class_object = reinterpret_cast<GetClassObjectFunction>(
      server_library_export(*path, kGetClassObjectExport, &problem));
  if (get_class_object == nullptr) cannot_create(class_name, problem);
  void* answer = nullptr;
  int32_t found = get_class_object(clsid->to_string().c_str(), &answer);
  // Adopted before the check, so an object handed back along with a failure is still released when
  // cannot_create throws.
  Ptr<Unknown> factory_object = Ptr<Unknown>::adopt(static_cast<Unknown*>(answer));
  if (found != 1 || !factory_object) {
    cannot_create(class_name, u"the library " + *path + u" does not serve the class");
  }
  // The object must also answer for the class factory interface before an instance is asked for.
  Ptr<ClassFactory> factory = query<ClassFactory>(factory_object);
  if (!factory) cannot_create(class_name, u"the library " + *path + u" gave no class factory");
  Ptr<Unknown> object = factory->CreateInstance();
  if (!object) cannot_create(class_name, u"the class factory made no object");
  return object;
}

// The registry file is loaded anew on each call. A RegistryError becomes the same 429 error,
// carrying the error's text converted from UTF-8.
Ptr<Unknown> create_object(std::u16string_view class_name) {
  platform::registry::RegistryStore store;
  try {
    store = platform::registry::load_registry_file(platform::registry::registry_file_path());
  } catch (const platform::registry::RegistryError& error) {
    cannot_create(class_name, platform::from_utf8(error.what()));
  }
  return create_object(class_name, store);
}

}  // namespace platform::com
