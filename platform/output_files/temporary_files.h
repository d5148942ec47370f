// Temporary files that a signal must not leave behind: a writer registers each temporary file
// while it exists, and a process that asks for it removes the registered files when SIGINT,
// SIGTERM or SIGHUP ends it.
#ifndef ZZ_PLATFORM_OUTPUT_FILES_TEMPORARY_FILES_H_
#define ZZ_PLATFORM_OUTPUT_FILES_TEMPORARY_FILES_H_

#include <string>

namespace platform {

// The most temporary files registered at once; a file beyond them is still removed by its
// writer, but not on a signal.
inline constexpr int kMaxTemporaryFiles = 64;

// Registers the temporary file `path` (absolute, or relative to a working folder that does not
// change). Returns the slot to give to unregister_temporary_file, or -1 when every slot is
// taken.
int register_temporary_file(const std::string& path);

// Drops the registration of `slot` (nothing for -1). Call it after the file is renamed or
// removed, so that no signal in between leaves it.
void unregister_temporary_file(int slot);

// From now on SIGINT, SIGTERM and SIGHUP (each one that the process does not ignore) remove
// every registered temporary file, then end the process by the same signal with its default
// action, so that its parent sees the signal's usual status.
void remove_temporary_files_on_signals();

}  // namespace platform

#endif  // ZZ_PLATFORM_OUTPUT_FILES_TEMPORARY_FILES_H_
