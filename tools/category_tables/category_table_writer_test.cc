// Tests of the category table writer; the round trip through the add-in's reader is tested
// with the reader.
#include "tools/category_tables/category_table_writer.h"
#include "platform/output_files/output_files_testing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "addin/core/category_scrambling.h"
#include "tools/testing/run_command.h"

namespace category_tables {
namespace {

using ::testing::ElementsAre;

// A CR before the LF is dropped and the empty line is skipped. Text after a second TAB stays in
// the record, and a last line without an LF is still read.
TEST(RecordsFromLinesTest, LinesWithCrLfAndEmptyLines) {
  EXPECT_THAT(records_from_lines("IZE\tiz.\r\n\nADJ\tizond.\tx\nEDL\t-"),
              ElementsAre("IZE\tiz.", "ADJ\tizond.\tx", "EDL\t-"));
  EXPECT_TRUE(records_from_lines("").empty());
}

// Each case trips exactly one check. The 10000-byte line is "IZE\t" plus 9996 bytes, one over the
// limit; its quote shows the first 80 bytes and then the total size.
TEST(RecordsFromLinesTest, BadLinesAreNamedAndQuoted) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"IZE\tiz.\nADJ izond.\n", "line 2: no TAB between the tag and the label: \"ADJ izond.\""},
      {std::string("IZE\tiz.\0\n", 8), "line 1: a NUL byte: \"IZE\\tiz.\\x00\""},
      {"IZE\tiz.\n\tadj.\n", "line 2: an empty tag: \"\\tadj.\""},
      {"IZE\t\n", "line 1: an empty label: \"IZE\\t\""},
      {"IZE\t\tx\n", "line 1: an empty label: \"IZE\\t\\tx\""},
      {"IZE\tiz.\r\nADJ\tizond.\nIZE\tizen\xF1\n",
       "line 3: the tag of line 1 again, which the add-in would drop: \"IZE\\tizen\xC3\xB1\""},
      {"IZE\t" + std::string(9996, 'x') + "\n",
       "line 1: a record of 10000 bytes, and a record holds at most 9999: \"IZE\\t" +
           std::string(76, 'x') + "...[cut: 10000 bytes in all]\""},
  };
  // ADD_FAILURE records the case when no exception comes, so a check that accepts bad text cannot
  // pass silently.
  for (const auto& c : cases) {
    try {
      records_from_lines(c.text);
      ADD_FAILURE() << "no error: " << c.message;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  // Tags that differ only in case are both kept.
  EXPECT_THAT(records_from_lines("IZE\tiz.\nize\tiz.\n"), ElementsAre("IZE\tiz.", "ize\tiz."));
}

// "IZE\tiz." is 7 bytes, so the record is "0007" plus 7 scrambled bytes, 11 in all. Scrambling the
// stored bytes again must give back the plain record.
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
  // Checks the boundary: 9999 bytes still fits the four digits, and 10000 is refused.
  EXPECT_EQ(encode_record(std::string(9999, 'x')).substr(0, 4), "9999");
  EXPECT_THROW(encode_record(std::string(10000, 'x')), std::invalid_argument);
}

// The command, run as a user runs it.
class CategoryTableCommandTest : public platform::OutputFolderTest {
 protected:
  // size_limit goes to run_command; the tests pass 1024 to make the output write fail.
  tools::testing::CommandResult run(const std::vector<std::string>& args,
                                    std::int64_t size_limit = 0) const {
    return tools::testing::run_command(ZZ_CATEGORY_TABLE_WRITER, args, size_limit);
  }
};

// Without --encoding the UTF-8 line is still written, with exit 0, but a warning naming the file
// and line comes first. With --encoding UTF-8 it is converted and the tool prints nothing on
// stderr.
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
  // rfind with position 0 checks that err starts with the text.
  EXPECT_EQ(
      warned.err.rfind("category_table_writer: warning: " + path("utf8.txt") + ": line 1: ", 0), 0u)
      << warned.err;
}

// Every refused run must leave both the input and the old "out" unchanged. Usage errors exit 2;
// problems with files or data exit 1.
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
  // A 9000-byte record cannot fit a 1024-byte file size limit. The write fails with the OS reason,
  // the old table stays, and only the four files put here remain, so no temporary file is left
  // behind.
  const auto full = run({path("big.txt"), path("out")}, 1024);
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_EQ(full.err, "category_table_writer: " + path("out") + ": File too large\n");
  EXPECT_EQ(get("out"), "old table");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 4);

  put("bad.txt", "IZE\tiz.\nIZE\tadj.\n");
  const auto duplicate = run({path("bad.txt"), path("out")});
  EXPECT_EQ(duplicate.exit_status, 1);
  EXPECT_EQ(duplicate.err, "category_table_writer: " + path("bad.txt") +
                               ": line 2: the tag of line 1 again, which the add-in would drop: "
                               "\"IZE\\tadj.\"\n");
  EXPECT_EQ(get("out"), "old table");

  // --help prints on standard output and exits 0, even with no operands.
  const auto help = run({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out.rfind("usage: category_table_writer", 0), 0u);
}

TEST_F(CategoryTableCommandTest, StandardOutputFifosAndLinksAreWrittenWhereTheyLead) {
  put("in.txt", "IZE\tiz.\n");
  const std::string table = encode_table({"IZE\tiz."});
  // "-" sends the table to standard output.
  const auto to_stdout = run({path("in.txt"), "-"});
  EXPECT_EQ(to_stdout.exit_status, 0) << to_stdout.err;
  EXPECT_EQ(to_stdout.out, table);

  std::filesystem::create_directory(path("real"));
  // Writing through a dangling link creates the file it points to and leaves the link itself a
  // link.
  std::filesystem::create_symlink("real/missing.txt", path("dangling"));
  ASSERT_EQ(run({path("in.txt"), path("dangling")}).exit_status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(path("dangling")));
  EXPECT_EQ(get("real/missing.txt"), table);

  // Opening a FIFO for writing blocks until a reader opens it, so a thread reads before the
  // command runs. Both the FIFO and a link to it must be written in place, not replaced by a
  // regular file.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("fifo", path("to_fifo"));
  for (const std::string output : {"fifo", "to_fifo"}) {
    std::string received;
    std::thread reader([&] { received = get("fifo"); });
    const auto streamed = run({path("in.txt"), path(output)});
    reader.join();
    EXPECT_EQ(streamed.exit_status, 0) << streamed.err;
    EXPECT_EQ(received, table) << output;
    EXPECT_TRUE(std::filesystem::is_fifo(path("fifo")));
  }
  // Five entries: in.txt, real, dangling, fifo and to_fifo, so no temporary file remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 5);
}

}  // namespace
}  // namespace category_tables
