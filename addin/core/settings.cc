// The deployment's settings.
#include "addin/core/settings.h"

#include <cstdlib>

namespace addin {

platform::Text support_email_address() {
  const char* setting = std::getenv(kSupportEmailVariable);
  if (setting != nullptr && *setting != '\0') return platform::from_utf8(setting);
  return u"laguntza@durni.eus";
}

}  // namespace addin
