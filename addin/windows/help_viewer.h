// The help viewer of the dictionary window: a program named by a setting, started with the help
// file's path as its last argument, never through a shell, and not waited for.
#ifndef ZZ_ADDIN_WINDOWS_HELP_VIEWER_H_
#define ZZ_ADDIN_WINDOWS_HELP_VIEWER_H_

#include <string>
#include <vector>

namespace addin {

// The environment variable that names the help viewer program.
inline constexpr char kHelpViewerVariable[] = "ZZ_HELP_VIEWER";
// The viewer used when the setting is empty: our own, in the add-in's folder.
inline constexpr char kDefaultHelpViewer[] = "zz_help_viewer";

// Returns the help viewer's path: the setting, or kDefaultHelpViewer in the add-in's folder.
std::string help_viewer_path();

// Starts the program `arguments[0]` (a path; the search path is not used) with the argument
// vector `arguments`, detached: in a session of its own, with standard input, output and error
// on /dev/null; its end is never waited for and leaves no zombie process. Returns 0 when the
// program runs, or the errno of the failure (ENOENT for a missing program, EACCES for one that
// cannot be run, EINVAL for no arguments).
int start_program(const std::vector<std::string>& arguments);

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_HELP_VIEWER_H_
