// The deployment's settings.
#include "addin/core/settings.h"

#include <cstdlib>

namespace addin {

// Reads the variable named by kSupportEmailVariable. An unset or empty variable gives the built-in
// address; any other value is taken from UTF-8 as written.
platform::Text support_email_address() {
  const char* setting = std::getenv(kSupportEmailVariable);
  if (setting != nullptr && *setting != '\0') return platform::from_utf8(setting);
  return u"laguntza@durni.eus";
}

// Trailing slashes are all dropped: "x//" becomes "x", and a value of only slashes gives the empty
// text.
platform::Text online_dictionary_address() {
  const char* setting = std::getenv(kOnlineDictionaryVariable);
  if (setting == nullptr || *setting == '\0') return u"http://www.durni.eus";
  platform::Text address = platform::from_utf8(setting);
  while (!address.empty() && address.back() == u'/') address.pop_back();
  return address;
}

}  // namespace addin
