// A temporary folder of each test's own for the output file tests.
#ifndef ZZ_PLATFORM_OUTPUT_FILES_OUTPUT_FILES_TESTING_H_
#define ZZ_PLATFORM_OUTPUT_FILES_OUTPUT_FILES_TESTING_H_

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform {

class OutputFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the folder differ between tests and between test
    // processes running at once.
    folder_ = std::filesystem::temp_directory_path() /
              ("output_files_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears whatever a run that ended before TearDown left under the same name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  void put(const std::string& name, const std::string& bytes) const {
    // The temporary ofstream is closed at the end of the statement, so the bytes are on disk when
    // put returns.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    // A missing file gives a stream that reads nothing, so get returns the empty string for it.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The names in the folder (and in `sub`, when given), sorted.
  std::vector<std::string> names(const std::string& sub = "") const {
    std::vector<std::string> found;
    // directory_iterator yields entries in no set order, hence the sort below; it throws when
    // `sub` does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / sub)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  std::filesystem::path folder_;
};

}  // namespace platform

#endif  // ZZ_PLATFORM_OUTPUT_FILES_OUTPUT_FILES_TESTING_H_
