// The notation check: a text is in the notation exactly when the notation leaves it as it is.
#include "tools/notation/notation_check.h"

#include "addin/core/notation.h"
#include "platform/text/text.h"

namespace tools {

std::optional<std::string> notation_of(std::string_view word) {
  const platform::Text characters = platform::from_ansi(word);
  const platform::Text written = addin::Kodetu(characters);
  if (written == characters) return std::nullopt;
  return platform::to_ansi(written);
}

}  // namespace tools
