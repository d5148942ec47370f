// A folder of the fuzz run's own, for targets that read their input through files: made on
// first use under TMPDIR (or /tmp) and named after the target and the process, removed when
// the process ends.
#ifndef ZZ_FUZZ_SUPPORT_TEMPORARY_FOLDER_H_
#define ZZ_FUZZ_SUPPORT_TEMPORARY_FOLDER_H_

#include <filesystem>
#include <string_view>

namespace fuzzing {

// Returns the folder of `target` in this process; every call gives the same folder.
const std::filesystem::path& temporary_folder(std::string_view target);

// Writes `bytes` as the whole file `path`; false when it cannot be written.
bool write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace fuzzing

#endif  // ZZ_FUZZ_SUPPORT_TEMPORARY_FOLDER_H_
