// Tests of the category table writer; the round trip through the add-in's reader is tested
// with the reader.
#include "tools/category_tables/category_table_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "addin/core/category_scrambling.h"
#include "tools/testing/run_command.h"

namespace category_tables {
namespace {

using ::testing::ElementsAre;

TEST(RecordsFromLinesTest, LinesWithCrLfAndEmptyLines) {
  EXPECT_THAT(records_from_lines("IZE\tiz.\r\n\nADJ\tizond.\tx\nEDL\t"),
              ElementsAre("IZE\tiz.", "ADJ\tizond.\tx", "EDL\t"));
  EXPECT_TRUE(records_from_lines("").empty());
}

TEST(RecordsFromLinesTest, LineWithoutTabNamesTheLine) {
  try {
    records_from_lines("IZE\tiz.\nADJ izond.\n");
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "line 2: no TAB between the tag and the label");
  }
}

TEST(EncodeRecordTest, LengthFieldThenScrambledBytes) {
  const std::string stored = encode_record("IZE\tiz.");
  ASSERT_EQ(stored.size(), 4u + 7u);
  EXPECT_EQ(stored.substr(0, 4), "0007");
  std::string record = stored.substr(4);
  EXPECT_NE(record, "IZE\tiz.");
  addin::scramble_category_record(record);
  EXPECT_EQ(record, "IZE\tiz.");

  // The key position starts again with every record.
  EXPECT_EQ(encode_table({"a\tb", "a\tb"}), encode_record("a\tb") + encode_record("a\tb"));
  EXPECT_EQ(encode_record(std::string(9999, 'x')).substr(0, 4), "9999");
  EXPECT_THROW(encode_record(std::string(10000, 'x')), std::invalid_argument);
}

// The command, run as a user runs it.
class CategoryTableCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("category_table_command_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  tools::testing::CommandResult run(const std::vector<std::string>& args,
                                    std::int64_t size_limit = 0) const {
    return tools::testing::run_command(ZZ_CATEGORY_TABLE_WRITER, args, size_limit);
  }

  std::filesystem::path folder_;
};

TEST_F(CategoryTableCommandTest, WritesTheTableAndConvertsUtf8) {
  put("in.txt", "IZE\tiz.\nADB\tadb.\n");
  ASSERT_EQ(run({path("in.txt"), path("out")}).exit_status, 0);
  EXPECT_EQ(get("out"), encode_table({"IZE\tiz.", "ADB\tadb."}));

  put("utf8.txt", "IZE\tizen \xC3\xB1\n");
  const auto converted = run({path("utf8.txt"), "--encoding", "UTF-8", path("out")});
  EXPECT_EQ(converted.exit_status, 0) << converted.err;
  EXPECT_EQ(converted.err, "");
  EXPECT_EQ(get("out"), encode_table({"IZE\tizen \xF1"}));
  const auto warned = run({path("utf8.txt"), path("out")});
  EXPECT_EQ(warned.exit_status, 0);
  EXPECT_EQ(
      warned.err.rfind("category_table_writer: warning: " + path("utf8.txt") + ": line 1: ", 0), 0u)
      << warned.err;
}

TEST_F(CategoryTableCommandTest, RefusesWhatWouldWriteAUselessOrDamagedTable) {
  put("in.txt", "IZE\tiz.\n");
  put("empty.txt", "\r\n\n");
  put("out", "old table");
  const struct {
    std::vector<std::string> args;
    int exit_status;
    std::string message;
  } cases[] = {
      {{path("empty.txt"), path("out")}, 1, path("empty.txt") + ": holds no record\n"},
      {{folder_.string(), path("out")}, 1, folder_.string() + ": is a directory\n"},
      {{path("none"), path("out")}, 1, path("none") + ": No such file or directory\n"},
      {{path("in.txt"), path("in.txt")},
       1,
       path("in.txt") + ": is the input " + path("in.txt") + "\n"},
      {{path("in.txt")}, 2, "too few operands\n"},
      {{"--utf8", path("in.txt"), path("out")}, 2, "unknown option --utf8\n"},
  };
  for (const auto& c : cases) {
    const auto result = run(c.args);
    EXPECT_EQ(result.exit_status, c.exit_status) << c.message;
    EXPECT_EQ(result.err.rfind("category_table_writer: " + c.message, 0), 0u) << result.err;
  }
  EXPECT_EQ(get("in.txt"), "IZE\tiz.\n");
  EXPECT_EQ(get("out"), "old table");

  put("big.txt", "IZE\t" + std::string(9000, 'x') + "\n");
  const auto full = run({path("big.txt"), path("out")}, 1024);
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_EQ(full.err, "category_table_writer: " + path("out") + ": File too large\n");
  EXPECT_EQ(get("out"), "old table");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 4);

  const auto help = run({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out.rfind("usage: category_table_writer", 0), 0u);
}

}  // namespace
}  // namespace category_tables
