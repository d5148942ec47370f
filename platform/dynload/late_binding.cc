// The loaded libraries of the process and the binding of exports.
#include "platform/dynload/late_binding.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>

#include "platform/errors/runtime_error.h"
#include "platform/path/native_path.h"

namespace platform {
namespace {

std::string& library_folder() {
  static std::string folder;
  return folder;
}

// Libraries loaded so far, by the name the caller gave. They are never closed: a bound
// address must stay callable for the life of the process.
std::map<std::string, void*>& loaded_libraries() {
  static std::map<std::string, void*> libraries;
  return libraries;
}

bool ends_with_dll(std::string_view name) {
  if (name.size() < 4) return false;
  std::string_view tail = name.substr(name.size() - 4);
  return tail[0] == '.' && (tail[1] | 0x20) == 'd' && (tail[2] | 0x20) == 'l' &&
         (tail[3] | 0x20) == 'l';
}

// Returns the library's handle, loading it from the library folder or by the normal search.
void* load_library(const std::string& windows_name) {
  auto found = loaded_libraries().find(windows_name);
  if (found != loaded_libraries().end()) return found->second;
  std::string file = native_library_name(windows_name);
  const Text name = from_utf8(windows_name);
  void* handle = nullptr;
  if (!library_folder().empty()) {
    std::string in_folder = (std::filesystem::path(library_folder()) / file).string();
    std::error_code error;
    if (std::filesystem::exists(in_folder, error)) {
      handle = dlopen(in_folder.c_str(), RTLD_NOW | RTLD_LOCAL);
      // The file is there but is no loadable library: the loader says why.
      if (handle == nullptr) {
        throw RuntimeError(48, name,
                           u"Error in loading DLL " + name + u": " + from_utf8(dlerror()));
      }
    }
  }
  if (handle == nullptr) handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    throw RuntimeError(53, name, u"File not found: " + name + u" (" + from_utf8(dlerror()) + u")");
  }
  loaded_libraries().emplace(windows_name, handle);
  return handle;
}

}  // namespace

void set_library_folder(const Text& folder) { library_folder() = native_path(to_utf8(folder)); }

std::string native_library_name(std::string_view windows_name) {
  if (ends_with_dll(windows_name)) windows_name.remove_suffix(4);
  return "lib" + std::string(windows_name) + ".so";
}

Text module_folder(const void* address) {
  Dl_info info;
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0') {
    return Text();
  }
  std::error_code error;
  std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
  if (error) return Text();
  return from_utf8(file.parent_path().string());
}

void* LateBoundExport::address() {
  if (address_ != nullptr) return address_;
  void* handle = load_library(library_);
  void* symbol = dlsym(handle, export_name_.c_str());
  if (symbol == nullptr) {
    throw RuntimeError(
        453, from_utf8(library_),
        u"Can't find DLL entry point " + from_utf8(export_name_) + u" in " + from_utf8(library_));
  }
  address_ = symbol;
  return address_;
}

}  // namespace platform
