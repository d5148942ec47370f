// Feeds arbitrary bytes to the registry file reader: it either reads a store, which must then
// write and read back to the same store, or fails with RegistryError.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/registry/registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    registry::RegistryStore store = registry::parse_registry_text(bytes);
    if (!(registry::parse_registry_text(registry::format_registry_text(store)) == store))
      std::abort();
  } catch (const registry::RegistryError&) {
  }
  return 0;
}
