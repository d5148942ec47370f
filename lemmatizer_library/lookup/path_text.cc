// Upper-side texts of paths.
#include "lemmatizer_library/lookup/path_text.h"

#include <cstring>

#include "lemmatizer_library/lookup/side_tables.h"

namespace fst {

std::int32_t PATH_UPPER_TEXT(const LabelId* ids, std::int32_t count, char* buffer,
                             std::int32_t bound) {
  const SideTables& tables = side_tables();
  std::int32_t length = 0;
  for (std::int32_t k = 0; k < count; ++k) {
    // Reads the side tables without extending them, so every id must already be covered.
    const UpperText text = tables.upper_text[ids[k]];
    const auto text_length = static_cast<std::int32_t>(text.length);
    // Uses >= so the NUL always fits: with a bound of 5, a text of 4 bytes returns 4, but one more
    // byte gives 5 >= 5, stops and returns 5.
    if (length + text_length >= bound) {
      buffer[length] = '\0';
      return bound;
    }
    std::memcpy(buffer + length, tables.text_bytes + text.start, text.length);
    length += text_length;
  }
  buffer[length] = '\0';
  return length;
}

}  // namespace fst
