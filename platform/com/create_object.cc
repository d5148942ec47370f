// Finding, loading and asking a server library for a new object.
#include "create_object.h"

#include <dlfcn.h>

#include <map>
#include <string>

#include "class_factory.h"
#include "registration.h"
#include "registry_file.h"
#include "runtime_error.h"
#include "server.h"

namespace com {
namespace {

[[noreturn]] void cannot_create(std::u16string_view class_name, const Text& reason) {
  throw platform::RuntimeError(429, Text(class_name),
                               u"ActiveX component can't create object: " + reason);
}

// Returns the class factory export of the library at `path`. Libraries are never closed: the
// code of the objects they made must stay for as long as those objects may live.
GetClassObjectFunction class_object_export(std::u16string_view class_name, const Text& path) {
  static std::map<std::string, void*> libraries;
  std::string file = platform::to_utf8(path);
  void*& handle = libraries[file];
  if (handle == nullptr) handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    libraries.erase(file);
    cannot_create(class_name, u"the library " + path + u" cannot be loaded");
  }
  void* symbol = dlsym(handle, kGetClassObjectExport);
  if (symbol == nullptr) {
    cannot_create(class_name, u"the library " + path + u" serves no classes");
  }
  return reinterpret_cast<GetClassObjectFunction>(symbol);
}

}  // namespace

std::optional<Guid> class_id_of(std::u16string_view prog_id, const registry::RegistryStore& store) {
  std::optional<Text> clsid = store.text_value(prog_id_key(prog_id) + u"\\CLSID", u"");
  return clsid ? Guid::parse(*clsid) : std::nullopt;
}

Ptr<Unknown> create_object(std::u16string_view class_name, const registry::RegistryStore& store) {
  std::optional<Guid> clsid = class_name.starts_with(u"{") ? Guid::parse(class_name)
                                                           : class_id_of(class_name, store);
  if (!clsid) cannot_create(class_name, u"the class is not registered");
  std::optional<Text> path = store.text_value(class_server_key(*clsid), u"");
  if (!path || path->empty()) cannot_create(class_name, u"the class has no library registered");

  GetClassObjectFunction get_class_object = class_object_export(class_name, *path);
  void* answer = nullptr;
  int32_t found = get_class_object(clsid->to_string().c_str(), &answer);
  Ptr<Unknown> factory_object = Ptr<Unknown>::adopt(static_cast<Unknown*>(answer));
  if (found != 1 || !factory_object) {
    cannot_create(class_name, u"the library " + *path + u" does not serve the class");
  }
  Ptr<ClassFactory> factory = query<ClassFactory>(factory_object);
  if (!factory) cannot_create(class_name, u"the library " + *path + u" gave no class factory");
  Ptr<Unknown> object = factory->CreateInstance();
  if (!object) cannot_create(class_name, u"the class factory made no object");
  return object;
}

Ptr<Unknown> create_object(std::u16string_view class_name) {
  registry::RegistryStore store;
  try {
    store = registry::load_registry_file(registry::registry_file_path());
  } catch (const registry::RegistryError& error) {
    cannot_create(class_name, platform::from_utf8(error.what()));
  }
  return create_object(class_name, store);
}

}  // namespace com
