// Input and output files of the tools: the reasons given and the same-file refusals.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/command_line/tool_error.h"
#include "tools/files/distinct_files.h"
#include "tools/files/input_file.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

class ToolFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The PID and the test name keep each test's folder apart from other runs and other tests.
    folder_ = fs::temp_directory_path() /
              ("tool_files_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears whatever a previous run with the same PID and name left behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  void put(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps CR and NUL bytes. The temporary stream closes at the end of the statement,
    // so the bytes are on disk when put returns.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const { return read_input_file(path(name)); }

  fs::path folder_;
};

// Returns the ToolError message, or "no error" when the action returns. Any other exception passes
// through.
std::string error_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const ToolError& error) {
    return error.what();
  }
  return "no error";
}

TEST_F(ToolFilesTest, InputsAreReadWholeOrRefusedWithTheReason) {
  // The length is given because the literal holds a NUL, where a plain const char* constructor
  // would stop.
  put("in", std::string("a\0b\r\n", 5));
  EXPECT_EQ(get("in"), std::string("a\0b\r\n", 5));
  EXPECT_EQ(error_of([&] { get("missing"); }), path("missing") + ": No such file or directory");
  EXPECT_EQ(error_of([&] { read_input_file(folder_.string()); }),
            folder_.string() + ": is a directory");
}

TEST_F(ToolFilesTest, OutputsThatAreInputsOrEachOtherAreRefused) {
  put("in", "source");
  // A hard link shares the input's inode, and the symbolic link leads to it. Both must be caught
  // as the input.
  fs::create_hard_link(path("in"), path("hard"));
  fs::create_symlink(path("in"), path("soft"));
  const std::string in = path("in");
  // An open descriptor makes /dev/fd/N another name for the input.
  const int in_fd = ::open(in.c_str(), O_RDONLY);
  const std::string in_descriptor = "/dev/fd/" + std::to_string(in_fd);
  const struct {
    std::vector<std::string> outputs;
    std::string message;
  } cases[] = {
      {{in}, in + ": is the input " + in},
      {{path("hard")}, path("hard") + ": is the input " + in},
      {{path("soft")}, path("soft") + ": is the input " + in},
      {{path("./in")}, path("./in") + ": is the input " + in},
      {{path("new"), folder_.string() + "//new"},
       path("new") + " and " + folder_.string() + "//new are the same output file"},
      {{path("a"), path("b"), path("a")},
       path("a") + " and " + path("a") + " are the same output file"},
      {{in_descriptor}, in_descriptor + ": is the input " + in},
      {{"-", "-"}, "- and - are the same output file"},
      {{path("new\nline"), path("new\nline")},
       path("new\\nline") + " and " + path("new\\nline") + " are the same output file"},
  };
  for (const auto& c : cases) {
    // The cases cover the input itself, its links, "./in", a missing file spelled with "//", a
    // repeat among three outputs, "-" twice and a name with a newline, which shows escaped.
    EXPECT_EQ(error_of([&] { check_distinct_files({in}, c.outputs); }), c.message);
  }
  // Two distinct new outputs pass.
  EXPECT_EQ(error_of([&] { check_distinct_files({in}, {path("a"), path("b")}); }), "no error");
  // The checks only look at files, so the input keeps its contents.
  EXPECT_EQ(get("in"), "source");
  ::close(in_fd);
}

}  // namespace
}  // namespace tools
