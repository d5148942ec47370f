// Dynamic loading as the add-in does it: a function of a library is named by the library's
// bare Windows file name and the export's name, and bound at its first call.
//
// A bare Windows name maps to the shared library of this platform ("morfes03.dll" and
// "morfes03" are both libmorfes03.so). The library is searched in the library folder first (the
// add-in sets it to its own folder), then by the normal search of the dynamic loader. A library
// once loaded stays loaded for the life of the process; a bound address is kept.
//
// A library that cannot be found raises RuntimeError 53, one that is found but cannot be loaded
// 48 (each text names the library and gives the loader's reason), an export it lacks 453;
// nothing is kept after a failure, so every call tries the binding again until it succeeds.
// Everything here runs on one thread, the host's user-interface thread.
#ifndef ZZ_PLATFORM_LATE_BINDING_H_
#define ZZ_PLATFORM_LATE_BINDING_H_

#include <string>
#include <string_view>
#include <utility>

#include "platform/export/library_export.h"
#include "platform/text/text.h"

namespace platform {

// Sets the folder searched first for libraries (a path with "\" or "/"); the empty text
// leaves only the normal search.
void set_library_folder(const Text& folder);

// Returns the file name of this platform's library for a bare Windows library name.
std::string native_library_name(std::string_view windows_name);

// Returns the folder of the loaded library or program that holds `address` (a function or
// object of it), without a trailing separator; the empty text when there is none. The add-in
// finds its own folder this way.
Text module_folder(const void* address);

// One export of one library, bound at the first call of address().
class LateBoundExport {
 public:
  LateBoundExport(std::string library, std::string export_name)
      : library_(std::move(library)), export_name_(std::move(export_name)) {}

  // Returns the export's address, binding it first when it is not bound yet. Throws
  // RuntimeError 53 when the library cannot be found, 48 when it cannot be loaded, 453 when it
  // lacks the export.
  void* address();

 private:
  std::string library_;
  std::string export_name_;
  void* address_ = nullptr;
};

template <class Signature>
class LateBoundFunction;

// A typed function of a library, called with the platform's standard calling convention:
//   LateBoundFunction<int32_t(const char*)> gaz_hasieratu("morfes03.dll", "gaz_hasieratu");
//   int32_t loaded = gaz_hasieratu(path.c_str());
template <class Result, class... Args>
class LateBoundFunction<Result(Args...)> {
 public:
  LateBoundFunction(std::string library, std::string export_name)
      : export_(std::move(library), std::move(export_name)) {}

  // Binds the function when needed (errors as LateBoundExport::address) and calls it.
  Result operator()(Args... args) {
    using Function = Result(STDCALL*)(Args...);
    return reinterpret_cast<Function>(export_.address())(args...);
  }

 private:
  LateBoundExport export_;
};

}  // namespace platform

#endif  // ZZ_PLATFORM_LATE_BINDING_H_
