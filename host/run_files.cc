// The run's files, gathered from the settings, the documents opened and the registry.
#include "host/run_files.h"

#include <filesystem>

#include "host/console_text.h"
#include "platform/output_files/same_file.h"
#include "platform/path/native_path.h"

namespace host {
namespace {

constexpr char16_t kClasses[] = u"HKEY_CLASSES_ROOT\\CLSID";

// Returns the folders of the libraries that the registry file names as class servers.
std::vector<std::string> addin_folders(const Session& session) {
  std::vector<std::string> folders;
  platform::registry::RegistryStore store;
  try {
    store = session.read_registry();
  } catch (const HostError&) {
    return folders;  // no registry file yet: no add-in is registered
  }
  for (const platform::Text& clsid : store.subkey_names(kClasses)) {
    const std::optional<platform::Text> library =
        store.text_value(platform::Text(kClasses) + u"\\" + clsid + u"\\InprocServer32", u"");
    if (!library) continue;
    const std::filesystem::path folder =
        std::filesystem::path(platform::native_path(platform::to_utf8(*library))).parent_path();
    folders.push_back(folder.empty() ? "." : folder.string());
  }
  return folders;
}

}  // namespace

std::optional<std::string> run_file_at(const Session& session, const std::string& path) {
  try {
    if (platform::same_file(path, session.registry_path())) return "the registry file";
  } catch (const HostError&) {
    // no registry file is set, so none can be replaced
  }
  const std::string& script = session.settings().script_name;
  if (!script.empty() && platform::same_file(path, script)) return "the script";
  for (const std::string& document : session.document_files()) {
    if (platform::same_file(path, document)) return "the document " + printable(document);
  }
  for (const std::string& folder : addin_folders(session)) {
    if (platform::lies_in_folder(path, folder)) {
      return "a file of the add-in folder " + printable(folder);
    }
  }
  return std::nullopt;
}

}  // namespace host
