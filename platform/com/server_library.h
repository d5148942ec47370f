// The client's side of a server library file: loading it and calling its exports. A library
// once loaded stays loaded for the life of the process, since the code of the objects it made
// must stay for as long as those objects may live.
#ifndef ZZ_PLATFORM_COM_SERVER_LIBRARY_H_
#define ZZ_PLATFORM_COM_SERVER_LIBRARY_H_

#include <string>

#include "platform/registry/registry_store.h"
#include "platform/text/text.h"

namespace platform::com {

// Returns the address of the export `name` of the library at `path` (loading the library
// first), or nullptr when the library cannot be loaded or lacks the export; `problem` then
// receives the reason.
void* server_library_export(const platform::Text& path, const char* name, platform::Text* problem);

// Registers or unregisters the server library at `path` into the registry file `registry_file`
// (empty: the registry file's usual place), as a registration tool does. Throws
// platform::registry::RegistryError when the library cannot be loaded, is no server library, or its
// export fails (which writes its reason to the standard error stream).
void register_library(const platform::Text& path, const std::string& registry_file);
void unregister_library(const platform::Text& path, const std::string& registry_file);

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_SERVER_LIBRARY_H_
