// The causes of the add-in's start-up failures that its message boxes and popups do not tell:
// a line on the error stream that names the file and the system's reason, for the person who
// runs the word processor.
#ifndef ZZ_ADDIN_CORE_START_UP_CAUSES_H_
#define ZZ_ADDIN_CORE_START_UP_CAUSES_H_

#include <optional>
#include <vector>

#include "platform/text/text.h"

namespace addin {

// Writes "TrbZUZU06: " and `cause` as one line on the error stream, after what standard output
// holds so far, so that the line keeps its place among the boxes printed there.
void report_cause(const platform::Text& cause);

// Returns the path `path` (as add_in_file gives it) as the system writes it.
platform::Text system_path(const platform::Text& path);

// Returns why the file `path` (as add_in_file gives it) cannot be read: the path as the system
// writes it and the system's reason (a folder is "Is a directory"); nothing when it opens for
// reading as a file.
std::optional<platform::Text> file_problem(const platform::Text& path);

// Reports the cause of a load that failed on the files `paths`: the first of them that cannot
// be read, with its reason, or else `what` after the files as the system writes them.
void report_load_failure(const std::vector<platform::Text>& paths, const platform::Text& what);

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_START_UP_CAUSES_H_
