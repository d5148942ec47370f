// modFileNames: joining a folder and a file name with exactly one "\" between them.
#ifndef ZZ_ADDIN_CONNECTION_FILE_NAMES_H_
#define ZZ_ADDIN_CONNECTION_FILE_NAMES_H_

#include "platform/text/text.h"

namespace addin {

// Returns `folder` unchanged when it ends in "\", else `folder` followed by "\" (the empty
// folder gives "\"). Any failure raises 0x80041000 with source "modFileNames.AddBackSlash".
platform::Text AddBackSlash(const platform::Text& folder);

// Returns AddBackSlash(folder) followed by `name`. Any failure raises 0x80041000 with source
// "modFileNames.MakeFileSpec".
platform::Text MakeFileSpec(const platform::Text& folder, const platform::Text& name);

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_FILE_NAMES_H_
