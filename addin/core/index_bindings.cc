// The index library's three functions, each bound at its own first call.
#include "addin/core/index_bindings.h"

#include <string>

#include "addin/core/addin_errors.h"
#include "platform/dynload/late_binding.h"

namespace addin {

using platform::LateBoundFunction;
using platform::Text;
using platform::to_ansi;

namespace {

// Each binding holds the library and export names and binds on its own first call; the lookup
// passes its entry buffer as a writable char pointer, and hasieratu passes both directions' file
// names with their highest record numbers.
LateBoundFunction<int32_t(const char*, const char*, int32_t, const char*, const char*, int32_t)>
    hasieratu_export("itzdic03.dll", "hasieratu");
LateBoundFunction<int32_t(const char*, const char*, char*)> itzulpena_lortu_export(
    "itzdic03.dll", "itzulpena_lortu");
LateBoundFunction<int32_t()> berreskuratu_export("itzdic03.dll", "berreskuratu");

}  // namespace

int32_t hasieratu(const Text& data_file_1, const Text& index_file_1, int32_t highest_record_1,
                  const Text& data_file_2, const Text& index_file_2, int32_t highest_record_2) {
  // Each to_ansi temporary lives until the end of the full expression, so every c_str pointer
  // stays valid for the whole library call.
  return hasieratu_export(to_ansi(data_file_1).c_str(), to_ansi(index_file_1).c_str(),
                          highest_record_1, to_ansi(data_file_2).c_str(),
                          to_ansi(index_file_2).c_str(), highest_record_2);
}

int32_t itzulpena_lortu(const Text& word, const Text& direction, Text& buffer) {
  // The library writes into a Windows-1252 copy, so the size check is made on that copy's byte
  // count, which must hold the record of up to 4095 bytes and its NUL.
  std::string entry_buffer = to_ansi(buffer);
  if (entry_buffer.size() < kEntryBufferSize) {
    raise(kInvalidCall);
  }
  const int32_t found = itzulpena_lortu_export(to_ansi(word).c_str(), to_ansi(direction).c_str(),
                                               entry_buffer.data());
  // The whole copy comes back, the NUL and the untouched bytes after it included;
  // itzdic03klind::itzulpena trims the padding and drops that NUL.
  buffer = platform::from_ansi(entry_buffer);
  return found;
}

int32_t berreskuratu() { return berreskuratu_export(); }

}  // namespace addin
