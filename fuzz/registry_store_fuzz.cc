// Feeds arbitrary bytes to the registry file reader: it either reads a store, which must then
// write and read back to the same store, or fails with RegistryError.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/registry/registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    platform::registry::RegistryStore store = platform::registry::parse_registry_text(bytes);
    if (!(platform::registry::parse_registry_text(
              platform::registry::format_registry_text(store)) == store))
      std::abort();
  } catch (const platform::registry::RegistryError&) {
  }
  return 0;
}
