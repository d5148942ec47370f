// How word_host shows bytes in its messages: the platform's quoting (platform/text/
// message_text.h), with names and values shown whole up to the longest path.
#ifndef ZZ_HOST_CONSOLE_TEXT_H_
#define ZZ_HOST_CONSOLE_TEXT_H_

#include <string>
#include <string_view>

#include "platform/text/message_text.h"

namespace host {

using platform::has_non_ascii;
using platform::is_utf8;

// Returns `bytes` escaped for a message (platform::printable), cut only past the longest path.
inline std::string printable(std::string_view bytes) {
  return platform::printable(bytes, platform::kPathCharacters);
}

}  // namespace host

#endif  // ZZ_HOST_CONSOLE_TEXT_H_
