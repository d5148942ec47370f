// Same-file checks by device and inode.
#include "platform/output_files/same_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "platform/output_files/link_target.h"
#include "platform/output_files/output_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identity_of(const std::string& path) {
  struct stat status;
  const std::optional<int> fd = named_descriptor(path);
  // A descriptor path is looked up with fstat, so "-" is the file open on descriptor 1, not a file
  // named "-"; a missing file gives nullopt.
  if ((fd ? ::fstat(*fd, &status) : ::stat(path.c_str(), &status)) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

std::string absolute_path(const std::string& path) {
  std::error_code error;
  // weakly_canonical resolves the links of the existing leading part; on error the path is only
  // made absolute and normalised lexically.
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? fs::absolute(path).lexically_normal().string() : resolved.string();
}

}  // namespace

bool same_file(const std::string& a, const std::string& b) {
  const std::optional<FileIdentity> identity_a = identity_of(a), identity_b = identity_of(b);
  // When only one exists, nullopt never equals an identity, so the result is false.
  if (identity_a || identity_b) return identity_a == identity_b;
  // Neither exists: relative paths are read from the working folder, so "a/../x" and "x" compare
  // equal.
  return absolute_path(a) == absolute_path(b);
}

bool lies_in_folder(const std::string& path, const std::string& folder) {
  int error = 0;
  const std::string target = final_link_target(path, &error);
  // A link loop leaves the target empty and counts as not in the folder.
  if (target.empty()) return false;
  const fs::path parent = fs::path(target).parent_path();
  // A target with no folder part, such as "out", has an empty parent and is compared as the
  // current folder.
  return same_file(parent.empty() ? "." : parent.string(), folder);
}

}  // namespace platform
