// The engine's diagnostics and its table of replaceable I/O operations.
//
// Every character the network code writes, and every byte of a network file it reads one at a
// time, goes through the I/O operations table, whose entries start as the standard library's
// operations; tests replace them to capture the output byte for byte. A warning writes its
// line and returns; a fatal report writes its line and throws FatalError, which abandons the
// library operation under way up to the export that started it. Nothing here ends the process,
// prompts or waits for input.
#ifndef ZZ_LEMMATIZER_ENGINE_DIAGNOSTICS_H_
#define ZZ_LEMMATIZER_ENGINE_DIAGNOSTICS_H_

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

namespace fst {

// The process-wide I/O operations. An empty (null) entry does nothing: `print` then yields 0
// and `get_byte` yields -1.
struct IO_OPERATIONS {
  // Formatted output to a stream; yields what vfprintf yields. Starts as std::vfprintf.
  int (*print)(std::FILE* stream, const char* format, std::va_list values);
  // One byte from a stream: 0 to 255, or -1 at end of file. Starts as std::fgetc.
  int (*get_byte)(std::FILE* stream);
};

// Returns the table; callers may replace its entries.
IO_OPERATIONS& io_operations();

// Puts the standard library's operations back into every entry.
void reset_io_operations();

// Formatted output through the table's `print` entry.
int io_print(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// One byte through the table's `get_byte` entry: 0 to 255, or -1.
int io_get_byte(std::FILE* stream);

// What a fatal report throws: the message, the routine that found the problem and its number.
// It is caught at the export that started the operation; the line was already written.
class FatalError : public std::exception {
 public:
  FatalError(const char* message, const char* routine, int number);
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& routine() const { return routine_; }
  int number() const { return number_; }

 private:
  std::string message_;
  std::string routine_;
  int number_;
};

// Writes "%% Warning: %s in '%s' (%d)\n" on the standard error stream and returns.
void report_warning(const char* message, const char* routine, int number);

// Writes "** ERROR: %s in '%s' (%d) **\n" on the standard error stream, then throws FatalError.
[[noreturn]] void report_fatal(const char* message, const char* routine, int number);

// report_fatal("Out of memory", routine, 0).
[[noreturn]] void report_out_of_memory(const char* routine);

// Throws FatalError without writing anything: for a failure whose lines were already written
// (the out-of-memory report of a heap, the reader's plain lines).
[[noreturn]] void abandon_operation(const char* message, const char* routine, int number);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_DIAGNOSTICS_H_
