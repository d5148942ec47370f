// Writing and removing a server's registration.
#include "platform/com/registration.h"

#include <string>

namespace platform::com {
namespace {

// Every key path built here starts with this root, which matches the layout in the header.
constexpr char16_t kClassesRoot[] = u"HKEY_CLASSES_ROOT";

// A major version of 1 and a minor version of 0 give "1.0".
Text version_text(const TypeLibraryInfo& library) {
  return platform::from_ansi(std::to_string(library.major_version) + "." +
                             std::to_string(library.minor_version));
}

// The version is part of the path, such as "HKEY_CLASSES_ROOT\TypeLib\{...}\1.0", so deleting this
// key removes only that version's subtree.
Text type_library_key(const TypeLibraryInfo& library) {
  return Text(kClassesRoot) + u"\\TypeLib\\" + library.id.to_text() + u"\\" + version_text(library);
}

Text interface_key(const Guid& iid) {
  return Text(kClassesRoot) + u"\\Interface\\" + iid.to_text();
}

// Returns the folder part of `path` (everything before its last "/" or "\").
Text folder_of(const Text& path) {
  // Either separator counts; a path with none gives an empty folder, and "/lib.so" gives an empty
  // one too, since the separator is at 0.
  size_t separator = path.find_last_of(u"/\\");
  return separator == Text::npos ? Text() : path.substr(0, separator);
}

// Writes both directions, ProgID to CLSID and CLSID to ProgID, so the class can be found from
// either name; the empty value name is the default value (@ in the layout).
void write_class(platform::registry::RegistryStore& store, const Server& server,
                 const CreatableClass& creatable, const Text& library_path) {
  const TypeLibraryInfo& library = server.type_library;
  // Qualified because the local named prog_id is already in scope in its own initializer and would
  // hide the function.
  Text prog_id = platform::com::prog_id(server, creatable);
  Text clsid = creatable.clsid.to_text();
  store.set_value(prog_id_key(prog_id), u"", prog_id);
  store.set_value(prog_id_key(prog_id) + u"\\CLSID", u"", clsid);
  Text key = class_key(creatable.clsid);
  store.set_value(key, u"", prog_id);
  store.set_value(key + u"\\InprocServer32", u"", library_path);
  store.set_value(key + u"\\InprocServer32", u"ThreadingModel", Text(u"Apartment"));
  store.set_value(key + u"\\ProgID", u"", prog_id);
  store.set_value(key + u"\\TypeLib", u"", library.id.to_text());
  store.set_value(key + u"\\VERSION", u"", version_text(library));
}

void write_type_library(platform::registry::RegistryStore& store, const TypeLibraryInfo& library,
                        const Text& library_path) {
  Text key = type_library_key(library);
  store.set_value(key, u"", library.description);
  store.set_value(key + u"\\0\\win32", u"", library_path);
  store.set_value(key + u"\\FLAGS", u"", Text(u"0"));
  store.set_value(key + u"\\HELPDIR", u"", folder_of(library_path));
  // Each interface gets its own key under its identifier, pointing back to the library's
  // identifier and version.
  for (const InterfaceInfo& info : library.interfaces) {
    store.set_value(interface_key(info.iid), u"", info.name);
    store.set_value(interface_key(info.iid) + u"\\TypeLib", u"", library.id.to_text());
    store.set_value(interface_key(info.iid) + u"\\TypeLib", u"Version", version_text(library));
  }
}

}  // namespace

// A type library named "TrbZUZU06" and a class named "Connect" give "TrbZUZU06.Connect".
Text prog_id(const Server& server, const CreatableClass& creatable) {
  return server.type_library.name + u"." + creatable.name;
}

Text prog_id_key(std::u16string_view prog_id) { return Text(kClassesRoot) + u"\\" + Text(prog_id); }

Text class_key(const Guid& clsid) { return Text(kClassesRoot) + u"\\CLSID\\" + clsid.to_text(); }

Text class_server_key(const Guid& clsid) { return class_key(clsid) + u"\\InprocServer32"; }

Text addin_list_key(std::u16string_view host_key, std::u16string_view prog_id) {
  return Text(host_key) + u"\\Addins\\" + Text(prog_id);
}

void register_server(platform::registry::RegistryStore& store, const Server& server,
                     const Text& library_path) {
  // Removing the same keys first means values that an earlier registration wrote under them, but
  // this one does not write, do not linger.
  unregister_server(store, server);
  write_type_library(store, server.type_library, library_path);
  for (const CreatableClass& creatable : server.classes)
    write_class(store, server, creatable, library_path);
  for (const RegistryEntry& entry : server.entries) {
    // Creating the key before setting values means an entry with no values still leaves its key
    // behind.
    store.create_key(entry.key);
    for (const auto& [name, value] : entry.values) store.set_value(entry.key, name, value);
  }
}

void unregister_server(platform::registry::RegistryStore& store, const Server& server) {
  // The paths are worked out again from `server`, so only the keys for its current identifiers,
  // names and version are removed.
  store.delete_tree(type_library_key(server.type_library));
  for (const InterfaceInfo& info : server.type_library.interfaces)
    store.delete_tree(interface_key(info.iid));
  for (const CreatableClass& creatable : server.classes) {
    store.delete_tree(prog_id_key(prog_id(server, creatable)));
    store.delete_tree(class_key(creatable.clsid));
  }
  // Each extra entry is removed as a whole tree, along with any subkeys written under it.
  for (const RegistryEntry& entry : server.entries) store.delete_tree(entry.key);
}

}  // namespace platform::com
