// Fuzz target: the input is the Basque category table file; loading it must end normally or
// with a run-time error, whatever the bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "addin/core/category_tables.h"
#include "addin/core/module_state.h"
#include "platform/errors/runtime_error.h"

namespace {

// The add-in folder of the run, with an empty Spanish table; removed at exit.
struct Folder {
  Folder()
      : path(std::filesystem::temp_directory_path() /
             ("category_tables_fuzzer_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
    std::ofstream(path / "ESKat03.txt", std::ios::binary);
    addin::AddInKarpeta = platform::from_utf8(path.string());
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Folder folder;
  std::ofstream(folder.path / "EUKat03.txt", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  addin::TrbKatBatKlasea tables;
  try {
    tables.Kargatu();
  } catch (const platform::RuntimeError&) {
  }
  return 0;
}
