// Same-file checks: links, other spellings, descriptors and files not made yet.
#include "platform/output_files/same_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/output_files/output_files_testing.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using SameFileTest = OutputFolderTest;

// Two files with different contents, a hard link and a symbolic link to "in", and a subfolder that
// "./sub/../in" and "sub/../new" can pass through.
TEST_F(SameFileTest, OneFileByAnyNameIsTheSameFile) {
  put("in", "source");
  put("other", "other");
  fs::create_hard_link(path("in"), path("hard"));
  fs::create_symlink(path("in"), path("soft"));
  fs::create_directory(path("sub"));
  // The descriptor's /dev/fd path names the same open file as "in". It stays open until after the
  // loop, so that path resolves while the cases are checked.
  const int fd = ::open(path("in").c_str(), O_RDONLY);
  const std::string descriptor = "/dev/fd/" + std::to_string(fd);
  // "new" and "new2" are never created. Two spellings of one unmade place through the existing
  // "sub" count as the same file, while an unmade file never matches a made one or another unmade
  // name.
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {path("in"), path("in"), true},
      {path("hard"), path("in"), true},
      {path("soft"), path("in"), true},
      {path("./sub/../in"), path("in"), true},
      {descriptor, path("in"), true},
      {path("other"), path("in"), false},
      {path("new"), path("in"), false},
      {path("new"), folder_.string() + "//new", true},  // neither exists yet
      {path("new"), path("sub/../new"), true},
      {path("new"), path("new2"), false},
  };
  // Streaming both paths names the failing pair in the message.
  for (const auto& c : cases) EXPECT_EQ(same_file(c.a, c.b), c.same) << c.a << " " << c.b;
  ::close(fd);
}

TEST_F(SameFileTest, APathLiesInTheFolderOfItsFinalTarget) {
  fs::create_directory(path("addin"));
  put("addin/lib.so", "x");
  // A relative link target is read from the link's own folder, so into_addin points at
  // addin/new.png, which is never made.
  fs::create_symlink("addin/new.png", path("into_addin"));
  fs::create_symlink(path("addin"), path("addin_link"));
  EXPECT_TRUE(lies_in_folder(path("addin/lib.so"), path("addin")));
  // A name inside the folder counts even when no file has that name yet.
  EXPECT_TRUE(lies_in_folder(path("addin/not_yet.png"), path("addin")));
  // The link lies outside addin, but its final target, though missing, lies inside, and that
  // decides.
  EXPECT_TRUE(lies_in_folder(path("into_addin"), path("addin")));
  // A path that goes through a link to the folder itself also lies in it.
  EXPECT_TRUE(lies_in_folder(path("addin_link/x.png"), path("addin")));
  EXPECT_FALSE(lies_in_folder(path("shot.png"), path("addin")));
  // A folder does not lie in itself.
  EXPECT_FALSE(lies_in_folder(path("addin"), path("addin")));
}

}  // namespace
}  // namespace platform
