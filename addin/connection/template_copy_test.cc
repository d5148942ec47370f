// The template copy: whole or not at all, also with many connections on one folder at once.
#include "addin/connection/template_copy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/errors/runtime_error.h"
#include "platform/template/template_format.h"

namespace addin {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named by process id and test name, so parallel test runs never
// share files.
class TemplateCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("template_copy_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing first clears anything left by an earlier run that had the same process id.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy_file(ZZ_MASTER_TEMPLATE, folder_ / "master.dot");
  }
  void TearDown() override { fs::remove_all(folder_); }

  platform::Text folder() const { return platform::from_utf8(folder_.string()); }
  std::string get(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts the folder's entries; one more than expected reveals a temporary file left behind.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

TEST_F(TemplateCopyTest, TheCopyReplacesTheOldOneWhole) {
  std::ofstream(folder_ / "copy.dot") << "an old copy";
  copy_template(folder(), u"master.dot", u"copy.dot");
  EXPECT_EQ(get("copy.dot"), get("master.dot"));
  // Two entries, master.dot and copy.dot: the rename left no temporary file.
  EXPECT_EQ(entries(), 2u);
}

TEST_F(TemplateCopyTest, AFailedCopyLeavesTheOldCopyAndNoTemporary) {
  std::ofstream(folder_ / "copy.dot") << "an old copy";
  try {
    copy_template(folder(), u"missing.dot", u"copy.dot");
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.number(), 53);
    // The cause carries the native path with "/" and the system's reason for the failed open.
    EXPECT_EQ(error.cause(), folder() + u"/missing.dot: No such file or directory");
  }
  EXPECT_EQ(get("copy.dot"), "an old copy");

  // A copy that is a folder cannot be replaced; the folder stays as it is.
  fs::create_directory(folder_ / "folder.dot");
  try {
    copy_template(folder(), u"master.dot", u"folder.dot");
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.number(), 75);
    // Replacing a directory fails while writing the output, so the error is 75, not 53.
    EXPECT_EQ(error.cause(), folder() + u"/folder.dot: Is a directory");
  }
  EXPECT_TRUE(fs::is_directory(folder_ / "folder.dot"));
  // Three entries: master.dot, copy.dot and folder.dot, with no temporary from either failure.
  EXPECT_EQ(entries(), 3u);
}

// Many connections at once, each a process of its own that makes the copy and loads it, as
// the word processor does: every load finds a whole template.
TEST_F(TemplateCopyTest, ManyConnectionsAtOnceEachLoadAWholeTemplate) {
  // 24 processes of 40 rounds each give 960 copy-and-load pairs racing on one copy.dot.
  constexpr int kProcesses = 24;
  constexpr int kRounds = 40;
  std::ofstream(folder_ / "copy.dot") << "an old copy, not a template";
  std::vector<pid_t> children;
  for (int i = 0; i < kProcesses; ++i) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child only counts its failures and reports them through its exit status.
    if (child == 0) {
      int failures = 0;
      for (int round = 0; round < kRounds; ++round) {
        try {
          copy_template(folder(), u"master.dot", u"copy.dot");
          // The load reads the file another process may be replacing at that moment.
          platform::templates::read_template_file(folder() + u"\\copy.dot");
        } catch (const platform::RuntimeError&) {
          ++failures;
        }
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
    children.push_back(child);
  }
  int failed = 0;
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal or exiting with 1 counts as one failed connection.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  EXPECT_EQ(failed, 0);
  // After all the races, the copy still equals the master, and no temporary file remains.
  EXPECT_EQ(get("copy.dot"), get("master.dot"));
  EXPECT_EQ(entries(), 2u);
}

}  // namespace
}  // namespace addin
