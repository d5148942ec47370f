// A signal that ends a writer leaves no temporary file, and the writer ends by that signal.
#include "platform/output_files/temporary_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>

#include "platform/output_files/output_file.h"
#include "platform/output_files/output_files_testing.h"

namespace platform {
namespace {

using TemporaryFilesTest = OutputFolderTest;
using Names = std::vector<std::string>;

// Runs `body` in a child process and returns its wait status.
template <class Body>
int status_of_child(Body body) {
  // Forking lets a raised signal end only the child; the parent keeps running and checks the
  // child's wait status and the folder it left.
  const pid_t child = ::fork();
  if (child == 0) {
    // When the body returns, the child leaves by _exit(0) so it does not go on into the parent's
    // remaining tests. A body ended by a signal never gets there.
    body();
    ::_exit(0);
  }
  // Decoded by the caller with WIFSIGNALED/WTERMSIG or WIFEXITED/WEXITSTATUS.
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST_F(TemporaryFilesTest, ASignalRemovesTheTemporariesAndEndsByThatSignal) {
  put("a", "old a");
  // Each signal gets its own child, since the handler restores the default action and ends that
  // process.
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    const int status = status_of_child([&] {
      remove_temporary_files_on_signals();
      OutputFile a(path("a"));
      OutputFile b(path("b"));
      a.write(std::string(100000, 'a'));
      a.finish();
      b.write("half");
      ::raise(signal_number);
    });
    // The child must end by the signal itself, not by an exit code, because the handler re-raises
    // it with the default action.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << signal_number;
    // Only "a" is left, still holding its old text: neither a's written text nor b's half-written
    // file survives the signal.
    EXPECT_EQ(names(), Names{"a"}) << signal_number;
    EXPECT_EQ(get("a"), "old a");
  }
}

TEST_F(TemporaryFilesTest, AnIgnoredSignalStaysIgnored) {
  const int status = status_of_child([&] {
    // SIGHUP is ignored before the handlers go in, so remove_temporary_files_on_signals skips it
    // and the raise below does nothing.
    std::signal(SIGHUP, SIG_IGN);
    remove_temporary_files_on_signals();
    OutputFile out(path("out"));
    out.write("whole");
    ::raise(SIGHUP);
    out.commit();
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(names(), Names{"out"});
  EXPECT_EQ(get("out"), "whole");
}

// The earlier tests register files only in forked children, so this process's slot table starts
// with every slot free.
TEST_F(TemporaryFilesTest, SlotsAreTakenAndGivenBack) {
  std::vector<int> slots;
  for (int i = 0; i < kMaxTemporaryFiles; ++i) {
    slots.push_back(register_temporary_file(path(std::to_string(i))));
    EXPECT_GE(slots.back(), 0);
  }
  // The 65th registration is refused and its copied path is freed.
  EXPECT_EQ(register_temporary_file(path("one too many")), -1);
  unregister_temporary_file(slots[5]);
  // Slot 5 is then the only empty slot, so the scan from slot 0 hands back that same index.
  EXPECT_EQ(register_temporary_file(path("again")), slots[5]);
  // Every slot is given back so a later test in this process finds the table empty; -1 is ignored.
  for (const int slot : slots) unregister_temporary_file(slot);
  unregister_temporary_file(-1);
}

}  // namespace
}  // namespace platform
