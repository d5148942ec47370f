// Test support: captures what the engine writes through its I/O operations table, and makes
// the engine's allocator fail on demand.
#ifndef ZZ_LEMMATIZER_ENGINE_TESTING_DIAGNOSTICS_CAPTURE_H_
#define ZZ_LEMMATIZER_ENGINE_TESTING_DIAGNOSTICS_CAPTURE_H_

#include <cstddef>
#include <string>

namespace fst::testing {

// While alive, everything the engine prints to the standard error and output streams is kept
// here instead (other streams are written as usual); the standard operations come back at its
// end. One capture at a time.
class DiagnosticsCapture {
 public:
  DiagnosticsCapture();
  ~DiagnosticsCapture();
  DiagnosticsCapture(const DiagnosticsCapture&) = delete;
  DiagnosticsCapture& operator=(const DiagnosticsCapture&) = delete;

  // What was printed to the standard error stream / the standard output stream.
  const std::string& errors() const { return errors_; }
  const std::string& output() const { return output_; }
  void clear();

 private:
  friend struct CaptureAccess;
  std::string errors_;
  std::string output_;
};

// While alive, the engine's allocator grants `successes` more requests, then refuses every
// request (of at least `min_bytes` bytes, when given); normal allocation comes back at its end.
// `granted()` tells how many requests it has let through.
class AllocationFailure {
 public:
  explicit AllocationFailure(long successes, std::size_t min_bytes = 0);
  ~AllocationFailure();
  AllocationFailure(const AllocationFailure&) = delete;
  AllocationFailure& operator=(const AllocationFailure&) = delete;
  long granted() const;
};

}  // namespace fst::testing

#endif  // ZZ_LEMMATIZER_ENGINE_TESTING_DIAGNOSTICS_CAPTURE_H_
