// Fuzzes the template reader: any bytes are read or refused with a run-time error, and every
// template read is written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/errors/runtime_error.h"
#include "platform/template/template_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform::templates;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TemplateContent content;
  try {
    content = parse_template(bytes);
  } catch (const platform::RuntimeError&) {
    return 0;
  }
  if (parse_template(format_template(content)) != content) std::abort();
  return 0;
}
