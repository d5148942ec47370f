// Output files: the all-or-nothing write of regular files, links followed to their target,
// streams written in place, and nothing that is not a regular file replaced.
#include "platform/output_files/output_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/output_files/output_files_testing.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using OutputFileTest = OutputFolderTest;
using Names = std::vector<std::string>;

std::string error_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const OutputFileError& error) {
    return error.what();
  }
  return "no error";
}

// Returns everything that can be read from `fd` until its writers close it.
std::string read_all(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  return bytes;
}

TEST_F(OutputFileTest, CommitReplacesTheTargetAndKeepsItsPermissions) {
  put("out", "old");
  ::chmod(path("out").c_str(), 0640);
  {
    OutputFile file(path("out"));
    EXPECT_FALSE(file.is_stream());
    file.write("new ");
    file.write(std::string(100000, 'x'));
    EXPECT_EQ(get("out"), "old");
    EXPECT_EQ(names().size(), 2u);  // the target and the temporary file beside it
    file.commit();
  }
  EXPECT_EQ(get("out"), "new " + std::string(100000, 'x'));
  EXPECT_EQ(fs::status(path("out")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(names(), Names{"out"});

  // A new file gets the permissions of the umask.
  const mode_t mask = ::umask(027);
  write_output_file(path("new"), "x");
  ::umask(mask);
  EXPECT_EQ(fs::status(path("new")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(OutputFileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  put("out", "old");
  {
    OutputFile dropped(path("out"));
    dropped.write("half");
  }
  EXPECT_EQ(get("out"), "old");
  EXPECT_EQ(names(), Names{"out"});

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
  EXPECT_EQ(names(), Names{"out"});

  EXPECT_EQ(error_of([&] { OutputFile file(path("no-folder/out")); }),
            path("no-folder/out") + ": No such file or directory");
  // The path is quoted for the message: a line feed in it cannot start a line of its own.
  EXPECT_EQ(error_of([&] { OutputFile file(path("no\nfolder/out")); }),
            path("no\\nfolder/out") + ": No such file or directory");
}

TEST_F(OutputFileTest, LinksAreFollowedToTheirFinalTargetAndStay) {
  fs::create_directory(path("real"));
  put("real/old.txt", "old");
  fs::create_symlink("real/old.txt", path("to_old"));
  fs::create_symlink("to_old", path("to_to_old"));
  fs::create_symlink("real/missing.txt", path("dangling"));
  fs::create_symlink(path("real/absent.txt"), path("dangling_absolute"));
  fs::create_symlink("../real/missing2.txt", path("real/dangling_up"));
  const struct {
    std::string output;
    std::string target;
  } cases[] = {
      {"to_old", "real/old.txt"},
      {"to_to_old", "real/old.txt"},
      {"dangling", "real/missing.txt"},
      {"dangling_absolute", "real/absent.txt"},
      {"real/dangling_up", "real/missing2.txt"},
  };
  for (const auto& c : cases) {
    write_output_file(path(c.output), "through " + c.output);
    EXPECT_TRUE(fs::is_symlink(path(c.output))) << c.output;
    EXPECT_EQ(get(c.target), "through " + c.output);
  }
  EXPECT_EQ(names(), (Names{"dangling", "dangling_absolute", "real", "to_old", "to_to_old"}));
  EXPECT_EQ(names("real"),
            (Names{"absent.txt", "dangling_up", "missing.txt", "missing2.txt", "old.txt"}));

  fs::create_symlink("loop_b", path("loop_a"));
  fs::create_symlink("loop_a", path("loop_b"));
  EXPECT_EQ(error_of([&] { write_output_file(path("loop_a"), "x"); }),
            path("loop_a") + ": Too many levels of symbolic links");
  EXPECT_TRUE(fs::is_symlink(path("loop_a")));
}

TEST_F(OutputFileTest, FifosAreStreamedInPlace) {
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", path("to_fifo"));
  const std::string big(300000, 'n');  // more than a pipe holds: the writer waits for the reader
  for (const std::string output : {"fifo", "to_fifo"}) {
    std::string received;
    std::thread reader([&] {
      const int fd = ::open(path("fifo").c_str(), O_RDONLY);
      received = read_all(fd);
      ::close(fd);
    });
    OutputFile file(path(output));
    EXPECT_TRUE(file.is_stream());
    file.write("network ");
    file.write(big);
    file.commit();
    reader.join();
    EXPECT_EQ(received, "network " + big) << output;
    EXPECT_TRUE(fs::is_fifo(path("fifo")));
    EXPECT_TRUE(fs::is_symlink(path("to_fifo")));
  }
  EXPECT_EQ(names(), (Names{"fifo", "to_fifo"}));
}

TEST_F(OutputFileTest, StandardOutputAndDescriptorsAreStreamsLeftOpen) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  {
    OutputFile file("/dev/fd/" + std::to_string(ends[1]));
    EXPECT_TRUE(file.is_stream());
    file.write("to the pipe");
    file.commit();
  }
  EXPECT_NE(::fcntl(ends[1], F_GETFD), -1);  // still open
  ::close(ends[1]);
  EXPECT_EQ(read_all(ends[0]), "to the pipe");
  ::close(ends[0]);

  // "-" in a child whose standard output is a pipe of this test.
  ASSERT_EQ(::pipe(ends), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(ends[1], 1);
    ::close(ends[0]);
    ::close(ends[1]);
    write_output_file("-", "table on standard output");
    ::_exit(0);
  }
  ::close(ends[1]);
  EXPECT_EQ(read_all(ends[0]), "table on standard output");
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const struct {
    std::string path;
    std::optional<int> fd;
  } names_of[] = {{"-", 1},
                  {"/dev/stdout", 1},
                  {"/dev/stderr", 2},
                  {"/dev/fd/7", 7},
                  {"/proc/self/fd/12", 12},
                  {"/dev/fd/", std::nullopt},
                  {"/dev/fd/1x", std::nullopt},
                  {"--", std::nullopt},
                  {"./-", std::nullopt}};
  for (const auto& c : names_of) EXPECT_EQ(named_descriptor(c.path), c.fd) << c.path;
}

TEST_F(OutputFileTest, WhatIsNotARegularFileIsNeverReplaced) {
  // A FIFO made where the target was, while the output was written, stays.
  {
    OutputFile file(path("target"));
    file.write("x");
    ASSERT_EQ(::mkfifo(path("target").c_str(), 0600), 0);
    EXPECT_EQ(error_of([&] { file.commit(); }),
              path("target") + ": is no longer a regular file; it is left as it is");
  }
  EXPECT_TRUE(fs::is_fifo(path("target")));
  fs::remove(path("target"));

  fs::create_directory(path("folder"));
  EXPECT_EQ(error_of([&] { write_output_file(path("folder"), "x"); }),
            path("folder") + ": Is a directory");
  EXPECT_TRUE(fs::is_directory(path("folder")));

  // Bound by a relative name: the folder's own path may be longer than a socket's address.
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::copy_n("socket", 7, address.sun_path);
  const fs::path working_folder = fs::current_path();
  fs::current_path(folder_);
  const int bound = ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
  fs::current_path(working_folder);
  ASSERT_EQ(bound, 0);
  fs::create_symlink("socket", path("to_socket"));
  for (const std::string name : {"socket", "to_socket"}) {
    EXPECT_EQ(error_of([&] { write_output_file(path(name), "x"); }),
              path(name) + ": is not a regular file, a FIFO or a character device");
  }
  EXPECT_TRUE(fs::is_socket(path("socket")));
  ::close(sock);

  // A character device of this test's own (the null device's numbers), where root may make one.
  if (::mknod(path("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
    GTEST_SKIP() << "no character device can be made here";
  }
  OutputFile device(path("null"));
  EXPECT_TRUE(device.is_stream());
  device.write("into the device");
  device.commit();
  EXPECT_TRUE(fs::is_character_file(path("null")));
  EXPECT_EQ(names(), (Names{"folder", "null", "socket", "to_socket"}));
}

}  // namespace
}  // namespace platform
