// A stand-in of the dictionary index library with a few fixed entry records, for the add-in's
// tests of its bindings and lookup procedures.
#include <cstring>
#include <string>

#include "addin/core/stub_libraries/stub_log.h"

namespace {

// Entry records by headword; any other word is absent.
std::string entry_record(const std::string& word) {
  if (word == "abc") return "abc\tb\tc";
  if (word == "ab") return "a\tb";
  if (word == "a") return "a";
  if (word == "sp") return "  sp\t b \t";
  if (word == "long") return "x\t" + std::string(4093, 'y');  // 4095 bytes, the most there is
  return std::string();
}

}  // namespace

extern "C" {

ZZ_EXPORT int32_t STDCALL hasieratu(const char* data_1, const char* index_1, int32_t highest_1,
                                    const char* data_2, const char* index_2, int32_t highest_2) {
  stub::note(std::string("hasieratu(") + data_1 + "|" + index_1 + "|" + std::to_string(highest_1) +
             "|" + data_2 + "|" + index_2 + "|" + std::to_string(highest_2) + ")");
  return stub::initialise_answer;
}

ZZ_EXPORT int32_t STDCALL itzulpena_lortu(const char* word, const char* direction, char* buffer) {
  stub::note(std::string("itzulpena_lortu(") + word + "|" + direction + ")");
  const std::string record = entry_record(word);
  if (record.empty()) {
    std::memcpy(buffer, "ez du aurkitu", 14);
    return 0;
  }
  std::memcpy(buffer, record.c_str(), record.size() + 1);
  return 1;
}

ZZ_EXPORT int32_t STDCALL berreskuratu() {
  stub::note("berreskuratu()");
  return stub::release_answer;
}

}  // extern "C"
