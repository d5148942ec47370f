// Loading server libraries and calling their registration exports.
#include "platform/com/server_library.h"

#include <dlfcn.h>

#include <map>

#include "platform/com/server.h"

namespace platform::com {
namespace {

// Looks the export up by name and turns both kinds of failure into RegistryError. A missing
// library or export carries the problem text. Any answer other than 1, whether 0 or -1, carries
// the export's name and the library path.
void call_registration(const platform::Text& path, const char* export_name,
                       const std::string& registry_file) {
  platform::Text problem;
  auto function =
      reinterpret_cast<RegisterServerFunction>(server_library_export(path, export_name, &problem));
  if (function == nullptr) throw platform::registry::RegistryError(platform::to_utf8(problem));
  if (function(registry_file.c_str()) != 1) {
    throw platform::registry::RegistryError(std::string(export_name) + " of " +
                                            platform::to_utf8(path) + " failed");
  }
}

}  // namespace

// Handles are cached by UTF-8 path in a function-local map that is never cleared or closed, so
// each path is opened once and then reused. A failed dlopen is not cached, so a later call tries
// again.
void* server_library_export(const platform::Text& path, const char* name, platform::Text* problem) {
  static std::map<std::string, void*> libraries;
  std::string file = platform::to_utf8(path);
  auto found = libraries.find(file);
  void* handle =
      found != libraries.end() ? found->second : dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  // dlerror is read right after the failed dlopen, while its message still describes that failure.
  if (handle == nullptr) {
    *problem = u"the library " + path + u" cannot be loaded: " + platform::from_utf8(dlerror());
    return nullptr;
  }
  // emplace leaves an existing entry as it is, so a handle that came from the map is put back
  // harmlessly.
  libraries.emplace(file, handle);
  void* symbol = dlsym(handle, name);
  // The library stays cached even when it lacks the export; only this lookup fails.
  if (symbol == nullptr) *problem = u"the library " + path + u" is not a server library";
  return symbol;
}

void register_library(const platform::Text& path, const std::string& registry_file) {
  call_registration(path, kRegisterServerExport, registry_file);
}

void unregister_library(const platform::Text& path, const std::string& registry_file) {
  call_registration(path, kUnregisterServerExport, registry_file);
}

}  // namespace platform::com
