// The files of a run that no output of a step may replace: the registry file, the script, the
// documents opened from files, and the files of the registered add-ins' folders.
#ifndef ZZ_HOST_RUN_FILES_H_
#define ZZ_HOST_RUN_FILES_H_

#include <optional>
#include <string>

#include "host/session.h"

namespace host {

// Returns what `path` would replace of the run's files ("the registry file", "the script",
// "the document D", "a file of the add-in folder F"), or nothing when it is none of them.
// Links and other spellings of a file are caught (platform::same_file).
std::optional<std::string> run_file_at(const Session& session, const std::string& path);

}  // namespace host

#endif  // ZZ_HOST_RUN_FILES_H_
