// The dictionary_writer and dictionary_lookup commands run as a user runs them: their options,
// their messages and exit statuses, and the files they leave.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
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
using tools::testing::run_command;

// Windows-1252: "Donostia", "España", "mañana".
const std::string kSource =
    "9donostia\tDonostia\t<H><A>iz.<KAT>San Sebasti\xE1n<AEO>\t\n"
    "9espa8a\tEspa\xF1\x61\t<H><A>iz.<KAT>Espainia<AEO>\t\n"
    "ma8ana\tma\xF1\x61na\t<H><A>adb.<KAT>bihar<AEO>\t\n";

// Each test gets its own folder, named by process id and test name, so concurrent runs do not
// share files. SetUp clears any leftover folder first and then puts the source in it.
class DictionaryCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("dictionary_commands_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    put("source.txt", kSource);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  void put(const std::string& name, const std::string& bytes) const {
    // Binary mode writes the bytes unchanged, with no line-end translation.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts the files in the folder; the tests use it to prove that no temporary file was left.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }
  CommandResult writer(const std::vector<std::string>& args, std::int64_t size_limit = 0) const {
    return run_command(ZZ_DICTIONARY_WRITER, args, size_limit);
  }
  CommandResult lookup(const std::vector<std::string>& args) const {
    return run_command(ZZ_DICTIONARY_LOOKUP, args);
  }
  void write_sample() const {
    const CommandResult result = writer({path("source.txt"), path("ix.txt"), path("data.txt")});
    ASSERT_EQ(result.exit_status, 0) << result.err;
  }

  fs::path folder_;
};

TEST_F(DictionaryCommandsTest, HelpAndUsageErrors) {
  // Both programs print usage on standard output with nothing on standard error.
  for (const std::string program : {ZZ_DICTIONARY_WRITER, ZZ_DICTIONARY_LOOKUP}) {
    const CommandResult help = run_command(program, {"--help"});
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_EQ(help.out.rfind("usage: dictionary_", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
  }
  // Each case is a usage error: exit 2, the message, then the synopsis. A negative, empty or
  // trailing-junk --pad-to is not a count. A count too large for the offsets is refused with the
  // limit in the message, even one past 2^31.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } writer_cases[] = {
      {{"--pad", "5", "s", "i", "d"}, "dictionary_writer: unknown option --pad\n"},
      {{"s", "i"}, "dictionary_writer: too few operands\n"},
      {{"s", "i", "d", "e"}, "dictionary_writer: unexpected operand e\n"},
      {{"--pad-to", "-1", "s", "i", "d"},
       "dictionary_writer: --pad-to: not a record count: \"-1\"\n"},
      {{"--pad-to", "", "s", "i", "d"}, "dictionary_writer: --pad-to: not a record count: \"\"\n"},
      {{"--pad-to", "12x", "s", "i", "d"},
       "dictionary_writer: --pad-to: not a record count: \"12x\"\n"},
      {{"--pad-to", "100000000", "s", "i", "d"},
       "dictionary_writer: --pad-to: 100000000 records would not fit 32-bit file offsets (at most "
       "31580641)\n"},
      {{"--pad-to", "2147483649", "s", "i", "d"},
       "dictionary_writer: --pad-to: 2147483649 records would not fit 32-bit file offsets (at most "
       "31580641)\n"},
      {{"--encoding", "latin-9", "s", "i", "d"},
       "dictionary_writer: --encoding: not an encoding: \"latin-9\" (windows-1252 (the default) or "
       "utf-8)\n"},
  };
  for (const auto& c : writer_cases) {
    const CommandResult result = writer(c.args);
    EXPECT_EQ(result.exit_status, 2) << c.message;
    EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
    EXPECT_NE(result.err.find("usage: dictionary_writer"), std::string::npos);
  }
  // An empty --highest value is a usage error in the lookup too.
  const CommandResult lookup_usage = lookup({"--highest", "", "d", "i", "w"});
  EXPECT_EQ(lookup_usage.exit_status, 2);
  EXPECT_EQ(lookup_usage.err.rfind("dictionary_lookup: --highest: not a record number: \"\"\n", 0),
            0u);
  EXPECT_EQ(lookup({"d", "i"}).exit_status, 2);
  EXPECT_NE(writer({"--help"}).out.find("--encoding"), std::string::npos);
}

TEST_F(DictionaryCommandsTest, UnreadableInputsAreNamedWithTheReason) {
  // A directory or a missing input exits 1 with the file name and the OS reason. The single entry
  // left is source.txt, so nothing was created.
  const CommandResult folder = writer({folder_.string(), path("ix.txt"), path("data.txt")});
  EXPECT_EQ(folder.exit_status, 1);
  EXPECT_EQ(folder.err, "dictionary_writer: " + folder_.string() + ": is a directory\n");
  const CommandResult missing = writer({path("none"), path("ix.txt"), path("data.txt")});
  EXPECT_EQ(missing.exit_status, 1);
  EXPECT_EQ(missing.err, "dictionary_writer: " + path("none") + ": No such file or directory\n");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(DictionaryCommandsTest, OutputsThatAreInputsOrEachOtherAreRefused) {
  // The same path for both outputs, or an output equal to the input, is refused before anything is
  // written, and the source keeps its bytes.
  const CommandResult same = writer({path("source.txt"), path("same"), path("same")});
  EXPECT_EQ(same.exit_status, 1);
  EXPECT_EQ(same.err, "dictionary_writer: " + path("same") + " and " + path("same") +
                          " are the same output file\n");
  const CommandResult source = writer({path("source.txt"), path("ix.txt"), path("source.txt")});
  EXPECT_EQ(source.exit_status, 1);
  EXPECT_EQ(source.err, "dictionary_writer: " + path("source.txt") + ": is the input " +
                            path("source.txt") + "\n");
  EXPECT_EQ(get("source.txt"), kSource);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(DictionaryCommandsTest, AFailureHalfWayLeavesTheOldFilesAndNoOther) {
  put("ix.txt", "old index");
  put("data.txt", "old data");
  // A file size limit, as `ulimit -f 1` sets it, stops the padded index half-way.
  const CommandResult full =
      writer({"--pad-to", "20000", path("source.txt"), path("ix.txt"), path("data.txt")}, 1024);
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_EQ(full.err, "dictionary_writer: " + path("ix.txt") + ": File too large\n");
  // The test expects both old files to survive: neither output may replace its old file when the
  // other fails.
  EXPECT_EQ(get("ix.txt"), "old index");
  EXPECT_EQ(get("data.txt"), "old data");
  // The index cannot be written at all: the data file of the user is not removed.
  const CommandResult no_folder =
      writer({path("source.txt"), path("none/ix.txt"), path("data.txt")});
  EXPECT_EQ(no_folder.exit_status, 1);
  EXPECT_EQ(get("data.txt"), "old data");
  // source.txt, ix.txt and data.txt: the failed runs leave no temporary file.
  EXPECT_EQ(entries(), 3u);
}

TEST_F(DictionaryCommandsTest, Utf8SourcesAreConvertedOrWarnedAbout) {
  put("utf8.txt", "ma8ana\tma\xC3\xB1\x61na\tbihar\t\n");
  // With --encoding utf-8 the word is found by its ordinary spelling.
  const CommandResult asked =
      writer({"--encoding", "utf-8", path("utf8.txt"), path("ix.txt"), path("data.txt")});
  EXPECT_EQ(asked.exit_status, 0) << asked.err;
  EXPECT_EQ(asked.err, "");
  const CommandResult found = lookup({path("data.txt"), path("ix.txt"), "mañana"});
  EXPECT_EQ(found.out, "mañana [1] mañana\tbihar\t\n");

  // Without the option the writer still succeeds but warns once for each line and then once with a
  // count.
  const CommandResult unasked = writer({path("utf8.txt"), path("ix.txt"), path("data.txt")});
  EXPECT_EQ(unasked.exit_status, 0);
  EXPECT_EQ(unasked.err, "dictionary_writer: warning: " + path("utf8.txt") +
                             ": line 1: valid UTF-8 read as Windows-1252: \"ma8ana\\tma\xC3\x83\xC2"
                             "\xB1\x61na\\tbihar\\t\"\n"
                             "dictionary_writer: warning: " +
                             path("utf8.txt") +
                             ": 1 line looks like UTF-8 (give --encoding utf-8 if the file is "
                             "meant so)\n");
}

TEST_F(DictionaryCommandsTest, EntriesALookupCannotFindAreWarnedAboutOrRefused) {
  put("twice.txt", "etxe\t1\nEtxe\t2\netxe\t3\n");
  const std::string warnings =
      "dictionary_writer: warning: " + path("twice.txt") +
      ": line 2: entry \"Etxe\": the headword is not in the lemmatizer notation, so no lookup "
      "asks for it (written so, it is \"9etxe\")\n"
      "dictionary_writer: warning: " +
      path("twice.txt") +
      ": line 3: entry \"etxe\": the headword of line 1 too: a lookup finds only one of them\n";
  const CommandResult warned = writer({path("twice.txt"), path("ix.txt"), path("data.txt")});
  EXPECT_EQ(warned.exit_status, 0);
  EXPECT_EQ(warned.err, warnings);

  put("ix.txt", "old index");
  // --strict prints the same warnings, then refuses with a count and exit 1, and the old index
  // stays.
  const CommandResult strict =
      writer({"--strict", path("twice.txt"), path("ix.txt"), path("data.txt")});
  EXPECT_EQ(strict.exit_status, 1);
  EXPECT_EQ(strict.err, warnings + "dictionary_writer: " + path("twice.txt") +
                            ": 2 entries that a lookup cannot find (--strict)\n");
  EXPECT_EQ(get("ix.txt"), "old index");

  // A NUL byte in a headword is shown, and the message goes on after it.
  put("nul.txt", std::string("et\0xe\tx\n", 8));
  // A NUL in a headword is an error even without --strict.
  const CommandResult nul = writer({path("nul.txt"), path("ix.txt"), path("data.txt")});
  EXPECT_EQ(nul.exit_status, 1);
  EXPECT_EQ(nul.err, "dictionary_writer: " + path("nul.txt") +
                         ": line 1: entry \"et\\x00xe\": headword holds a NUL byte\n");
}

TEST_F(DictionaryCommandsTest, StandardOutputAndFifosAreStreamed) {
  write_sample();
  const std::string index = get("ix.txt"), data = get("data.txt");
  fs::remove(path("ix.txt"));
  fs::remove(path("data.txt"));
  // The index written to "-" must match the bytes of an index written to a file.
  const CommandResult to_stdout = writer({path("source.txt"), "-", path("data.txt")});
  EXPECT_EQ(to_stdout.exit_status, 0) << to_stdout.err;
  EXPECT_EQ(to_stdout.out, index);
  EXPECT_EQ(get("data.txt"), data);

  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  std::string received;
  // The reader thread must exist because opening a FIFO for writing blocks until it is read.
  std::thread reader([&] { received = get("fifo"); });
  const CommandResult to_fifo = writer({path("source.txt"), path("ix.txt"), path("fifo")});
  reader.join();
  EXPECT_EQ(to_fifo.exit_status, 0) << to_fifo.err;
  EXPECT_EQ(received, data);
  EXPECT_EQ(get("ix.txt"), index);
  EXPECT_TRUE(fs::is_fifo(path("fifo")));
  // source.txt, ix.txt, data.txt and fifo: the FIFO is written in place, not replaced.
  EXPECT_EQ(entries(), 4u);

  // Two "-" operands name the same output and are refused.
  const CommandResult twice = writer({path("source.txt"), "-", "-"});
  EXPECT_EQ(twice.exit_status, 1);
  EXPECT_EQ(twice.err, "dictionary_writer: - and - are the same output file\n");
}

// A writer ended by a signal while it writes leaves the old files and no temporary file, and
// ends by that signal. Its data file is a FIFO without a reader, so the writer waits there
// with the index's temporary file made, until the signal comes.
TEST_F(DictionaryCommandsTest, ASignalLeavesNoTemporaryFile) {
  // The writer is forked and exec'd directly so the test holds its pid and can send it the signal.
  // The FIFO is removed and made again in each round because mkfifo fails on an existing path.
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    put("ix.txt", "old index");
    fs::remove(path("fifo"));
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child only execs; _exit(127) ends it without running the test's exit handlers if exec
      // fails.
      const std::string source = path("source.txt"), index = path("ix.txt"), fifo = path("fifo");
      ::execl(ZZ_DICTIONARY_WRITER, ZZ_DICTIONARY_WRITER, source.c_str(), index.c_str(),
              fifo.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The temporary file beside the index shows that the writer has reached the FIFO.
    for (int wait = 0; entries() < 4 && wait < 2000; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The child is killed and reaped before FAIL so no writer stays blocked on the FIFO.
    if (entries() < 4) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      FAIL() << "the writer did not reach its data file";
    }
    ::kill(child, signal_number);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The writer must end by the signal itself, not by exiting, and its temporary file must be
    // gone.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << signal_number;
    EXPECT_EQ(entries(), 3u) << signal_number;  // source.txt, ix.txt, fifo
    EXPECT_EQ(get("ix.txt"), "old index");
  }
}

TEST_F(DictionaryCommandsTest, LookupTakesOrdinaryTextAndPrintsUtf8) {
  write_sample();
  // The lookup turns ordinary words into the notation; --highest may stand between the words. A
  // word not found prints "[0]" and the not-found text.
  const CommandResult result =
      lookup({path("data.txt"), path("ix.txt"), "Donostia", "--highest", "2", "España", "ezer"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out,
            "Donostia [1] Donostia\t<H><A>iz.<KAT>San Sebastián<AEO>\t\n"
            "España [1] España\t<H><A>iz.<KAT>Espainia<AEO>\t\n"
            "ezer [0] ez du aurkitu\n");
  // --raw looks up words as given, so the notation form is found and the ordinary spelling is not.
  const CommandResult raw =
      lookup({"--raw", path("data.txt"), path("ix.txt"), "9espa8a", "España"});
  EXPECT_EQ(raw.out,
            "9espa8a [1] España\t<H><A>iz.<KAT>Espainia<AEO>\t\n"
            "España [0] ez du aurkitu\n");
  // A word that is not valid UTF-8 is a usage error, and nothing is printed.
  const CommandResult bad_word = lookup({path("data.txt"), path("ix.txt"), "\xF1"});
  EXPECT_EQ(bad_word.exit_status, 2);
  EXPECT_EQ(bad_word.out, "");
}

TEST_F(DictionaryCommandsTest, LookupRefusesFilesItCanTellAreWrong) {
  write_sample();
  put("short.txt", get("ix.txt").substr(0, 100));
  put("random.txt", std::string(68, '\x7F'));
  const std::string data = path("data.txt"), index = path("ix.txt");
  // Each case is a file the lookup can check: a size that is not a whole number of 68-byte
  // records, data and index swapped, offsets outside the data, --highest past the last record, a
  // directory, or a missing file. Each exits 1 with nothing on standard output.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{data, path("short.txt"), "w"},
       path("short.txt") + ": 100 bytes, not a whole number of 68-byte index records"},
      {{index, data, "w"}, data + ": "},
      {{data, path("random.txt"), "w"}, path("random.txt") + ": record 0 points to bytes"},
      {{"--highest", "3", data, index, "w"}, index + ": --highest 3 is past the last record, 2"},
      {{data, folder_.string(), "w"}, folder_.string() + ": is a directory"},
      {{path("none"), index, "w"}, path("none") + ": No such file or directory"},
  };
  for (const auto& c : cases) {
    const CommandResult result = lookup(c.args);
    EXPECT_EQ(result.exit_status, 1) << c.message;
    EXPECT_EQ(result.err.rfind("dictionary_lookup: " + c.message, 0), 0u) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
