// The warning and fatal lines and the I/O operations table.
#include "lemmatizer_library/engine/diagnostics.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "lemmatizer_library/engine/testing/diagnostics_capture.h"

namespace fst {
namespace {

using testing::DiagnosticsCapture;

// A warning line is written and the call returns; a fatal line is written and then FatalError is
// thrown carrying the message, routine and number.
TEST(DiagnosticsTest, WarningAndFatalLinesHaveTheirFormats) {
  DiagnosticsCapture capture;
  report_warning("byte count mismatch", "network_from_stream", -3);
  try {
    report_fatal("Bad file length", "GET_HEADER", 0);
    // Reached only if report_fatal returns instead of throwing.
    FAIL() << "report_fatal returned";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Bad file length");
    EXPECT_EQ(error.routine(), "GET_HEADER");
    EXPECT_EQ(error.number(), 0);
  }
  EXPECT_THROW(report_out_of_memory("MAKE_NV"), FatalError);
  EXPECT_EQ(capture.errors(),
            "% Warning: byte count mismatch in 'network_from_stream' (-3)\n"
            "** ERROR: Bad file length in 'GET_HEADER' (0) **\n"
            "** ERROR: Out of memory in 'MAKE_NV' (0) **\n");
}

// abandon_operation throws the same error type as report_fatal, but writes no line.
TEST(DiagnosticsTest, AbandonWritesNothing) {
  DiagnosticsCapture capture;
  EXPECT_THROW(abandon_operation("Unexpected end-of-file", "GET_BYTE", 0), FatalError);
  EXPECT_EQ(capture.errors(), "");
}

int g_bytes_left = 0;
// Gives 0xFF while g_bytes_left is positive, decrementing it on every call: with 2, two bytes and
// then -1.
int two_bytes(std::FILE*) { return g_bytes_left-- > 0 ? 0xFF : -1; }

TEST(DiagnosticsTest, EntriesCanBeReplacedEmptiedAndReset) {
  IO_OPERATIONS& io = io_operations();
  g_bytes_left = 2;
  io.get_byte = two_bytes;
  EXPECT_EQ(io_get_byte(stdin), 0xFF);
  EXPECT_EQ(io_get_byte(stdin), 0xFF);
  EXPECT_EQ(io_get_byte(stdin), -1);

  // With both entries emptied, reading gives -1 and printing gives 0; a warning through the empty
  // print writes nothing and does not throw.
  io.get_byte = nullptr;
  io.print = nullptr;
  EXPECT_EQ(io_get_byte(stdin), -1);
  EXPECT_EQ(io_print(stderr, "%s", "nothing"), 0);
  report_warning("goes nowhere", "test", 0);

  // Resetting refills the same table object, so the reference io sees the standard functions
  // again.
  reset_io_operations();
  EXPECT_EQ(io.print, &std::vfprintf);
  EXPECT_EQ(io.get_byte, &std::fgetc);
}

}  // namespace
}  // namespace fst
