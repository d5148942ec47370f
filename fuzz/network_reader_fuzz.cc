// Loads arbitrary bytes as a network file: the whole reader, the byte input of the I/O
// operations table included, then the full release of what was loaded, so that nothing
// accumulates from one input to the next.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/release.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/reader/network_reader.h"

namespace {

// Formats every diagnostic as the engine would write it, then drops it, so that the fuzzer's
// own output stays readable.
int format_and_drop(std::FILE*, const char* format, std::va_list values) {
  char text[512];
  return std::vsnprintf(text, sizeof text, format, values);
}

void start_once() {
  static bool started = false;
  if (started) return;
  fst::INIT_GLOBALS();
  fst::io_operations().print = format_and_drop;
  started = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  start_once();
  std::vector<unsigned char> bytes(data, data + size);
  bytes.push_back(0);  // fmemopen wants a buffer even for an empty input
  std::FILE* file = fmemopen(bytes.data(), size, "rb");
  if (file == nullptr) return 0;
  fst::NV* networks = nullptr;
  try {
    networks = fst::READ_NETWORK_FILE(file);
  } catch (const fst::FatalError&) {
    // A damaged file: the reader has written its line and given back what it made.
  }
  std::fclose(file);
  fst::release_loaded_file(nullptr, networks);
  return 0;
}
