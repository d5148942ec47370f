// Input and output files of the tools: the reasons given, the all-or-nothing write, and the
// same-file refusals.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/command_line/tool_error.h"
#include "tools/files/input_file.h"
#include "tools/files/output_file.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

class ToolFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("tool_files_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const { return read_input_file(path(name)); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

std::string error_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const ToolError& error) {
    return error.what();
  }
  return "no error";
}

TEST_F(ToolFilesTest, InputsAreReadWholeOrRefusedWithTheReason) {
  put("in", std::string("a\0b\r\n", 5));
  EXPECT_EQ(get("in"), std::string("a\0b\r\n", 5));
  EXPECT_EQ(error_of([&] { get("missing"); }), path("missing") + ": No such file or directory");
  EXPECT_EQ(error_of([&] { read_input_file(folder_.string()); }),
            folder_.string() + ": is a directory");
}

TEST_F(ToolFilesTest, CommitReplacesTheTargetAndKeepsItsPermissions) {
  put("out", "old");
  ::chmod(path("out").c_str(), 0640);
  {
    OutputFile file(path("out"));
    file.write("new ");
    file.write(std::string(100000, 'x'));
    EXPECT_EQ(get("out"), "old");
    file.commit();
  }
  EXPECT_EQ(get("out"), "new " + std::string(100000, 'x'));
  EXPECT_EQ(fs::status(path("out")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(entries(), 1u);

  fs::create_symlink(path("out"), path("link"));
  write_output_file(path("link"), "through the link");
  EXPECT_TRUE(fs::is_symlink(path("link")));
  EXPECT_EQ(get("out"), "through the link");
}

TEST_F(ToolFilesTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  put("out", "old");
  {
    OutputFile dropped(path("out"));
    dropped.write("half");
  }
  EXPECT_EQ(get("out"), "old");
  EXPECT_EQ(entries(), 1u);

  // A file size limit, as `ulimit -f` sets it, makes the write fail half-way.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error =
        error_of([&] { write_output_file(path("out"), std::string(1 << 20, 'x')); });
    ::_exit(error == path("out") + ": File too large" ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(get("out"), "old");
  EXPECT_EQ(entries(), 1u);

  EXPECT_EQ(error_of([&] { OutputFile file(path("no-folder/out")); }),
            path("no-folder/out") + ": No such file or directory");
}

TEST_F(ToolFilesTest, OutputsThatAreInputsOrEachOtherAreRefused) {
  put("in", "source");
  fs::create_hard_link(path("in"), path("hard"));
  fs::create_symlink(path("in"), path("soft"));
  const std::string in = path("in");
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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error_of([&] { check_distinct_files({in}, c.outputs); }), c.message);
  }
  EXPECT_EQ(error_of([&] { check_distinct_files({in}, {path("a"), path("b")}); }), "no error");
  EXPECT_EQ(get("in"), "source");
}

}  // namespace
}  // namespace tools
