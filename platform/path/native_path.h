// Paths as the add-in writes them ("C:\...\TrbZUZU06\ixzano03.txt") made usable here: the
// original platform's file functions accept both "\" and "/" as separators, so every "\" is
// read as "/". Header-only, so each library that opens files links nothing for it.
#ifndef ZZ_PLATFORM_NATIVE_PATH_H_
#define ZZ_PLATFORM_NATIVE_PATH_H_

#include <string>
#include <string_view>

namespace platform {

// Returns `path` with every "\" replaced by "/".
inline std::string native_path(std::string_view path) {
  std::string result(path);
  for (char& c : result) {
    if (c == '\\') c = '/';
  }
  return result;
}

}  // namespace platform

#endif  // ZZ_PLATFORM_NATIVE_PATH_H_
