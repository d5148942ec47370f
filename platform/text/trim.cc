// Trimming of spaces.
#include "platform/text/text.h"

namespace platform {

Text trim(std::u16string_view text) {
  // Only u' ' is trimmed; empty or all-space input yields an empty Text, and u"  ab " gives u"ab".
  size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return Text();
  size_t last = text.find_last_not_of(u' ');
  return Text(text.substr(first, last - first + 1));
}

}  // namespace platform
