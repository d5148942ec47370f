// Upper-side texts of paths.
#include "lemmatizer_library/lookup/path_text.h"

#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/lookup/side_tables.h"

namespace fst {

std::int32_t PATH_UPPER_TEXT(const LabelId* ids, std::int32_t count, char* buffer,
                             std::int32_t bound) {
  std::int32_t length = 0;
  for (std::int32_t k = 0; k < count; ++k) {
    const LabelId upper = upper_of(ids[k]);
    if (upper == EPSILON) continue;
    const FatChar* name = id_to_label(upper)->data.atomic->name;
    const std::int32_t name_length = FAT_STR_LENGTH(name);
    if (length + name_length >= bound) {
      buffer[length] = '\0';
      return bound;
    }
    for (std::int32_t c = 0; c < name_length; ++c) buffer[length++] = static_cast<char>(name[c]);
  }
  buffer[length] = '\0';
  return length;
}

}  // namespace fst
