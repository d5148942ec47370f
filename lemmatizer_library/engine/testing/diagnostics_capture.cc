// Test support: capturing the engine's output and failing its allocations.
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"

namespace fst::testing {

// Declared a friend by DiagnosticsCapture, so the print hook can reach its private strings; any
// stream other than stderr or stdout gives null and is written as usual.
struct CaptureAccess {
  static std::string* stream_text(DiagnosticsCapture* capture, std::FILE* stream) {
    if (stream == stderr) return &capture->errors_;
    if (stream == stdout) return &capture->output_;
    return nullptr;
  }
};

namespace {

DiagnosticsCapture* g_capture = nullptr;

// Installed as the print entry of io_operations; with no capture alive, it passes everything
// through to vfprintf.
int capture_print(std::FILE* stream, const char* format, std::va_list values) {
  std::string* text =
      g_capture == nullptr ? nullptr : CaptureAccess::stream_text(g_capture, stream);
  if (text == nullptr) return std::vfprintf(stream, format, values);
  // The format is run twice, first on a copy to measure it, because a va_list can be read only
  // once; for "%d" with 42, length is 2, the buffer holds 3 for the terminator, and 2 characters
  // are appended.
  std::va_list copy;
  va_copy(copy, values);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // Empty output or an encoding error returns at once and appends nothing.
  if (length <= 0) return length;
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, values);
  text->append(buffer.data(), static_cast<std::size_t>(length));
  return length;
}

long g_successes_left = 0;
long g_granted = 0;
std::size_t g_min_bytes = 0;

// A true result grants the request. Requests smaller than g_min_bytes always pass and use none of
// the budget; with successes 1 and min 0, the first request is granted (granted 1) and every later
// one is refused.
bool budget_filter(std::size_t bytes) {
  if (bytes < g_min_bytes) return true;
  if (g_successes_left <= 0) return false;
  --g_successes_left;
  ++g_granted;
  return true;
}

}  // namespace

DiagnosticsCapture::DiagnosticsCapture() {
  // A second capture would overwrite g_capture; the destructor resets the whole table, not just
  // print.
  g_capture = this;
  io_operations().print = capture_print;
}

DiagnosticsCapture::~DiagnosticsCapture() {
  reset_io_operations();
  g_capture = nullptr;
}

void DiagnosticsCapture::clear() {
  errors_.clear();
  output_.clear();
}

AllocationFailure::AllocationFailure(long successes, std::size_t min_bytes) {
  // Resets the shared counters so granted() counts only from this object on.
  g_successes_left = successes;
  g_granted = 0;
  g_min_bytes = min_bytes;
  set_allocation_filter(budget_filter);
}

AllocationFailure::~AllocationFailure() { set_allocation_filter(nullptr); }

long AllocationFailure::granted() const { return g_granted; }

}  // namespace fst::testing
