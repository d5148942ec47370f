// The network_writer command run as a user runs it: its options, messages and exit statuses,
// and the files it leaves.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tools/testing/run_command.h"

namespace {

namespace fs = std::filesystem;
using tools::testing::CommandResult;

// Each test gets its own temporary folder, named by process id and test name, so parallel runs and
// separate tests never share files. Each folder starts with a two-line words.txt.
class NetworkWriterCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("network_writer_command_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Anything left by an earlier run that did not reach TearDown is removed first, so entries()
    // counts only what this test makes.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    put("words.txt", "etxe\tIZE/etxe\netxeak\tIZE/etxe\n");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts the folder's direct entries. The tests use it to show that a failing run leaves no
  // extra or temporary files behind.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }
  // size_limit is passed straight to run_command. The default of 0 is used by every run except the
  // "File too large" check, which passes 4096.
  CommandResult run(std::vector<std::string> args, std::int64_t size_limit = 0) const {
    return tools::testing::run_command(ZZ_NETWORK_WRITER, args, size_limit);
  }
  // Runs with the word list and output given, and a fixed date unless `args` gives one.
  CommandResult write(const std::string& words, std::vector<std::string> args = {}) const {
    // The caller's options come before --words and --out, so a test can make the command reject an
    // option before any file is read.
    args.insert(args.end(), {"--words", path(words), "--out", path("out.fst")});
    // The fixed date makes repeated runs give identical bytes, so outputs can be compared with
    // each other. A test that passes its own --date replaces it.
    if (std::find(args.begin(), args.end(), "--date") == args.end()) {
      args.insert(args.end(), {"--date", "1700000000"});
    }
    return run(args);
  }

  fs::path folder_;
};

// Usage errors exit with status 2. Each message is checked only as a prefix of stderr, through
// rfind at position 0.
TEST_F(NetworkWriterCommandTest, BadOptionsAreUsageErrorsNamingThem) {
  const CommandResult help = run({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out.rfind("usage: network_writer", 0), 0u);
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--date", "2085978496"},
       "--date: 2085978496 is outside the dates a network file holds, 636336000 (2 March 1990) "
       "to 2085978495 (7 February 2036 06:28:15 GMT)"},
      {{"--date", "636335999"}, "--date: 636335999 is outside the dates"},
      {{"--date", "99999999999999999999"},
       "--date: not a number of seconds: \"99999999999999999999\""},
      {{"--date", ""}, "--date: not a number of seconds: \"\""},
      {{"--block-type", "5", "--compacted"}, "--block-type: not a block type from 0 to 4: \"5\""},
      {{"--block-type", "1"}, "--block-type needs --compacted"},
      {{"--encoding", "ebcdic"}, "--encoding: not an encoding: \"ebcdic\""},
      {{"--word", "x"}, "unknown option --word"},
      {{"extra"}, "unexpected operand extra"},
  };
  for (const auto& c : cases) {
    const CommandResult result = write("words.txt", c.args);
    EXPECT_EQ(result.exit_status, 2) << c.message;
    // The message is checked only as a prefix, because text may follow it.
    EXPECT_EQ(result.err.rfind("network_writer: " + c.message, 0), 0u) << result.err;
  }
  // This uses run rather than write, so --out is really absent.
  const CommandResult no_out = run({"--words", path("words.txt")});
  EXPECT_EQ(no_out.exit_status, 2);
  EXPECT_EQ(no_out.err.rfind("network_writer: --out FILE is needed\n", 0), 0u);
  // Only words.txt remains, so none of the rejected runs created an output file.
  EXPECT_EQ(entries(), 1u);
  // The highest valid date is accepted.
  EXPECT_EQ(write("words.txt", {"--date", "2085978495"}).exit_status, 0);
}

TEST_F(NetworkWriterCommandTest, InputsAndOutputsAreCheckedAndTheOldFileKeptOnFailure) {
  // A directory given as the word list is an input error with status 1, not a usage error.
  const CommandResult folder = run({"--words", folder_.string(), "--out", path("out.fst")});
  EXPECT_EQ(folder.exit_status, 1);
  EXPECT_EQ(folder.err, "network_writer: " + folder_.string() + ": is a directory\n");
  const CommandResult same = run({"--words", path("words.txt"), "--out", path("words.txt")});
  EXPECT_EQ(same.exit_status, 1);
  EXPECT_EQ(same.err,
            "network_writer: " + path("words.txt") + ": is the input " + path("words.txt") + "\n");
  // Refusing to write over the input leaves words.txt unchanged.
  EXPECT_EQ(get("words.txt"), "etxe\tIZE/etxe\netxeak\tIZE/etxe\n");

  put("out.fst", "old network");
  std::string many;
  // 3000 lines compile to more than the 4096-byte size limit passed to run below.
  for (int i = 0; i < 3000; ++i)
    many += "form" + std::to_string(i) + "\tIZE/lemma" + std::to_string(i) + "\n";
  put("many.txt", many);
  const CommandResult full =
      run({"--words", path("many.txt"), "--out", path("out.fst"), "--date", "1700000000"}, 4096);
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_EQ(full.err, "network_writer: " + path("out.fst") + ": File too large\n");
  // The failed write leaves the old out.fst untouched.
  EXPECT_EQ(get("out.fst"), "old network");
  // The folder holds only words.txt, out.fst and many.txt, so no partly written file is left
  // behind.
  EXPECT_EQ(entries(), 3u);
}

TEST_F(NetworkWriterCommandTest, AnalysesALookupCannotGiveBackAreWarnedAboutOrRefused) {
  // "IZE/" plus 196 x's makes a 200-byte analysis, one byte over the 199 that the warning names.
  put("long.txt", "etxe\tIZE/etxe\netxe\tIZE/" + std::string(196, 'x') + "\n");
  const CommandResult warned = write("long.txt");
  EXPECT_EQ(warned.exit_status, 0);
  // The warning quotes only the first 80 bytes, "IZE/" plus 76 x's, and then gives the full
  // length.
  EXPECT_EQ(warned.err,
            "network_writer: warning: form \"etxe\": a lookup cannot give back the "
            "analysis \"IZE/" +
                std::string(76, 'x') +
                "...[cut: 200 bytes in all]\": it is 200 bytes long, and an analysis holds at "
                "most 199\n");
  const std::string written = get("out.fst");
  put("out.fst", "old network");
  // --strict turns the warning into a failure with status 1, and the old out.fst is kept.
  const CommandResult strict = write("long.txt", {"--strict"});
  EXPECT_EQ(strict.exit_status, 1);
  EXPECT_NE(strict.err.find("network_writer: " + path("long.txt") +
                            ": 1 analyses that a lookup cannot give back (--strict)\n"),
            std::string::npos)
      << strict.err;
  EXPECT_EQ(get("out.fst"), "old network");
  // A list with no such analyses writes nothing to stderr even under --strict.
  EXPECT_EQ(write("words.txt", {"--strict"}).err, "");
  // This is a different word list, so its output differs from the one written for long.txt.
  EXPECT_NE(get("out.fst"), written);
}

TEST_F(NetworkWriterCommandTest, Utf8ListsAreConvertedOrWarnedAbout) {
  // pingüino: the notation has no escape for ü.
  put("utf8.txt", "ping\xC3\xBCino\tIZE/ping\xC3\xBCino\n");
  // This is the same line as in utf8.txt, with ü written as the single byte 0xFC.
  put("cp1252.txt", "ping\xFCino\tIZE/ping\xFCino\n");
  ASSERT_EQ(write("cp1252.txt").exit_status, 0);
  const std::string expected = get("out.fst");
  const CommandResult converted = write("utf8.txt", {"--encoding", "utf-8"});
  EXPECT_EQ(converted.exit_status, 0);
  EXPECT_EQ(converted.err, "");
  // Converting from UTF-8 gives the same bytes as the single-byte list.
  EXPECT_EQ(get("out.fst"), expected);
  // Without --encoding, the UTF-8 bytes are still written, but with a warning that names the file
  // and line.
  const CommandResult warned = write("utf8.txt");
  EXPECT_EQ(warned.exit_status, 0);
  EXPECT_EQ(warned.err.rfind("network_writer: warning: " + path("utf8.txt") + ": line 1: ", 0), 0u)
      << warned.err;
  const CommandResult bad = write("cp1252.txt", {"--encoding", "utf-8"});
  EXPECT_EQ(bad.exit_status, 1);
  // The bad bytes and the tab are shown as escapes in the message.
  EXPECT_EQ(bad.err, "network_writer: " + path("cp1252.txt") +
                         ": line 1: not valid UTF-8: \"ping\\xFCino\\tIZE/ping\\xFCino\"\n");
}

TEST_F(NetworkWriterCommandTest, BadListsAndValuesAreNamedWithWhatWouldDo) {
  put("no_tag.txt", "etxe\tIZE/etxe\netxea\tIZEetxe\n");
  put("capital.txt", "etxe\tIZE/Etxe\n");
  // The 60 entries give enough states that destination 312 is reached, which does not fit in one
  // byte.
  put("wide.txt", [] {
    std::string list;  // enough states that a destination passes 255
    for (int i = 0; i < 60; ++i)
      list += "w" + std::to_string(i) + "x\tIZE/w" + std::to_string(i) + "\n";
    return list;
  }());
  const std::string capital_warning =
      "network_writer: warning: " + path("capital.txt") +
      ": word list line 1: the lemma \"Etxe\" is not in the lemmatizer notation, so no lookup "
      "finds it (written so, it is \"9etxe\")\n";
  const struct {
    std::string words;
    std::vector<std::string> args;
    int exit_status;
    std::string err;
  } cases[] = {
      {"no_tag.txt",
       {},
       1,
       "network_writer: " + path("no_tag.txt") +
           ": word list line 2: no \"/\" between the category tag and the lemma: "
           "\"etxea\\tIZEetxe\"\n"},
      {"capital.txt", {}, 0, capital_warning},
      {"capital.txt",
       {"--strict"},
       1,
       capital_warning + "network_writer: " + path("capital.txt") +
           ": 1 words not in lemmatizer notation (--strict)\n"},
      {"words.txt",
       {"--copyright", "\xC3\xB1\xE6\x97\xA5\xE6\x9C\xACX"},
       2,
       "network_writer: --copyright: a character that Windows-1252 lacks: \"\xE6\x97\xA5\" "
       "(U+65E5)\n"},
      {"words.txt",
       {"--copyright", "caf\xE9"},
       2,
       "network_writer: --copyright: not UTF-8: \"caf\\xE9\"\n"},
      {"words.txt",
       {"--copyright", std::string(100 * 1024, 'c')},
       2,
       "network_writer: --copyright: 102400 bytes, and the header holds a copyright text of at "
       "most 65484 bytes\n"},
      {"wide.txt",
       {"--compacted", "--block-type", "1"},
       2,
       "network_writer: --block-type 1: destination 312 does not fit in 1 byte; --block-type 2 "
       "fits (or 0, which gives each destination the bytes it needs)\n"},
  };
  for (const auto& c : cases) {
    const CommandResult result = write(c.words, c.args);
    EXPECT_EQ(result.exit_status, c.exit_status) << c.err;
    // Usage errors print usage text after the message, so only the text before "usage:" is
    // compared.
    EXPECT_EQ(result.err.substr(0, result.err.find("usage:")), c.err);
  }

  // The copyright is written in Windows-1252, and the longest one fits.
  ASSERT_EQ(write("words.txt", {"--copyright", "(c) \xC3\xB1"}).exit_status, 0);
  EXPECT_NE(get("out.fst").find("(c) \xF1"), std::string::npos);
  EXPECT_EQ(write("words.txt", {"--copyright", std::string(65484, 'c')}).exit_status, 0);
}

TEST_F(NetworkWriterCommandTest, StandardOutputFifosAndDanglingLinksAreWrittenWhereTheyLead) {
  ASSERT_EQ(write("words.txt").exit_status, 0);
  const std::string network = get("out.fst");
  const CommandResult to_stdout =
      run({"--words", path("words.txt"), "--out", "-", "--date", "1700000000"});
  EXPECT_EQ(to_stdout.exit_status, 0) << to_stdout.err;
  EXPECT_EQ(to_stdout.out, network);

  fs::create_directory(path("real"));
  fs::create_symlink("real/missing.fst", path("dangling"));
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", path("to_fifo"));
  for (const std::string output : {"dangling", "fifo", "to_fifo"}) {
    std::string received;
    std::thread reader;
    // The reader thread opens the FIFO for reading, so the command's write to it can complete. The
    // dangling link has no reader.
    if (output != "dangling") reader = std::thread([&] { received = get("fifo"); });
    const CommandResult result =
        run({"--words", path("words.txt"), "--out", path(output), "--date", "1700000000"});
    if (reader.joinable()) reader.join();
    EXPECT_EQ(result.exit_status, 0) << result.err;
    // Writing through the dangling link creates its target, real/missing.fst.
    EXPECT_EQ(output == "dangling" ? get("real/missing.fst") : received, network) << output;
  }
  // The links and the FIFO are written through, not replaced by regular files.
  EXPECT_TRUE(fs::is_symlink(path("dangling")));
  EXPECT_TRUE(fs::is_fifo(path("fifo")));
  // missing.fst lies inside real, so the folder holds exactly these six entries.
  EXPECT_EQ(entries(), 6u);  // words.txt, out.fst, real, dangling, fifo, to_fifo
}

}  // namespace
