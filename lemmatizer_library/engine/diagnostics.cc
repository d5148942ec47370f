// The I/O operations table and the warning and fatal lines.
#include "lemmatizer_library/engine/diagnostics.h"

namespace fst {
namespace {

// Starts as the standard library's operations; reset_io_operations puts these same two back.
IO_OPERATIONS g_io = {std::vfprintf, std::fgetc};

}  // namespace

IO_OPERATIONS& io_operations() { return g_io; }

void reset_io_operations() { g_io = IO_OPERATIONS{std::vfprintf, std::fgetc}; }

int io_print(std::FILE* stream, const char* format, ...) {
  // A null entry swallows the output and reports 0 characters written.
  if (g_io.print == nullptr) return 0;
  std::va_list values;
  va_start(values, format);
  // The variable arguments are passed on as a va_list, so the entry must take the vfprintf form.
  int written = g_io.print(stream, format, values);
  va_end(values);
  return written;
}

int io_get_byte(std::FILE* stream) {
  if (g_io.get_byte == nullptr) return -1;
  int byte = g_io.get_byte(stream);
  // Any negative result, such as EOF, comes back as -1.
  return byte < 0 ? -1 : byte;
}

FatalError::FatalError(const char* message, const char* routine, int number)
    : message_(message), routine_(routine), number_(number) {}

void report_warning(const char* message, const char* routine, int number) {
  io_print(stderr, "%% Warning: %s in '%s' (%d)\n", message, routine, number);
}

void report_fatal(const char* message, const char* routine, int number) {
  io_print(stderr, "** ERROR: %s in '%s' (%d) **\n", message, routine, number);
  // The line is written first, then the operation is abandoned by a throw, so this call never
  // returns.
  abandon_operation(message, routine, number);
}

void report_out_of_memory(const char* routine) { report_fatal("Out of memory", routine, 0); }

void abandon_operation(const char* message, const char* routine, int number) {
  throw FatalError(message, routine, number);
}

}  // namespace fst
