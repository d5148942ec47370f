// modFileNames. A failure inside is passed on under the module's own number and source, with
// the text of the failure.
#include "addin/connection/file_names.h"

#include "addin/core/addin_errors.h"
#include "platform/errors/runtime_error.h"

namespace addin {
namespace {

template <class Step>
platform::Text under_own_number(const char16_t* source, Step&& step) {
  try {
    return step();
  } catch (const platform::RuntimeError& error) {
    throw platform::RuntimeError(kFileNamesErrorNumber, source, error.description());
  }
}

}  // namespace

platform::Text AddBackSlash(const platform::Text& folder) {
  return under_own_number(u"modFileNames.AddBackSlash", [&] {
    if (!folder.empty() && folder.back() == u'\\') return folder;
    return folder + u"\\";
  });
}

platform::Text MakeFileSpec(const platform::Text& folder, const platform::Text& name) {
  return under_own_number(u"modFileNames.MakeFileSpec",
                          [&] { return AddBackSlash(folder) + name; });
}

}  // namespace addin
