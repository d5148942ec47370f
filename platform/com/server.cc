// The bodies of a server library's exports.
#include "platform/com/server.h"

#include <dlfcn.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/com/class_factory.h"
#include "platform/com/registration.h"
#include "platform/errors/runtime_error.h"
#include "platform/registry/registry_file.h"

namespace platform::com {
namespace {

// Returns the full path of the library that holds `address`.
Text library_path_of(const void* address) {
  // dladdr finds the loaded library that holds the given address; a failure or an empty name
  // throws, and change_registry reports it.
  Dl_info info;
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0') {
    throw platform::registry::RegistryError("cannot tell which library holds the server table");
  }
  // canonical resolves relative parts and links, and throws when the file does not exist; that
  // error is also caught as std::exception.
  return platform::from_utf8(std::filesystem::canonical(info.dli_fname).string());
}

std::string registry_file_or_default(const char* registry_file) {
  // A null or empty name falls back to the usual registry file.
  if (registry_file != nullptr && registry_file[0] != '\0') return registry_file;
  return platform::registry::registry_file_path();
}

// Runs `change` on the registry file's store and saves it; reports a failure on the standard
// error stream, as the export can only answer -1.
template <class Change>
int32_t change_registry(const char* export_name, const char* registry_file, Change change) {
  // The store is saved only after the change succeeds, so any failure before that leaves the file
  // unwritten and gives -1.
  try {
    std::string path = registry_file_or_default(registry_file);
    platform::registry::RegistryStore store = platform::registry::load_registry_file(path);
    change(store);
    platform::registry::save_registry_file(store, path);
    return 1;
  } catch (const std::exception& error) {
    // The export can answer only a number, so the reason is printed with the export's name.
    std::fprintf(stderr, "%s: %s\n", export_name, error.what());
  } catch (...) {
    std::fprintf(stderr, "%s: unexpected failure\n", export_name);
  }
  return -1;
}

}  // namespace

// Answers 1 with a factory in *factory, 0 when no class matches, and -1 for bad arguments, a
// malformed identifier or any failure.
int32_t serve_class_object(const Server& server, const char* clsid, void** factory) {
  try {
    // A null output pointer is refused before anything is written through it.
    if (factory == nullptr) return -1;
    *factory = nullptr;
    // A null or malformed identifier gives -1, not 0, so the caller can tell bad input from a
    // class this library does not serve.
    std::optional<Guid> wanted =
        clsid == nullptr ? std::nullopt : Guid::parse(std::string_view(clsid));
    if (!wanted) return -1;
    for (const CreatableClass& creatable : server.classes) {
      if (creatable.clsid != *wanted) continue;
      Ptr<FunctionClassFactory> made = make_object<FunctionClassFactory>(creatable.create);
      *factory = static_cast<Unknown*>(made.detach());
      return 1;
    }
    return 0;
  } catch (...) {
    // No exception escapes the export; every one becomes -1.
    return -1;
  }
}

int32_t serve_register(const Server& server, const char* registry_file) {
  return change_registry(kRegisterServerExport, registry_file,
                         [&](platform::registry::RegistryStore& store) {
                           // The library path comes from the address of the server table, so it
                           // names the library that holds the table.
                           register_server(store, server, library_path_of(&server));
                         });
}

int32_t serve_unregister(const Server& server, const char* registry_file) {
  return change_registry(
      kUnregisterServerExport, registry_file,
      [&](platform::registry::RegistryStore& store) { unregister_server(store, server); });
}

}  // namespace platform::com
