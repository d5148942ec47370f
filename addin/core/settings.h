// Settings of the deployment, read from the environment: the software company's support e-mail
// address, shown by the unloaded-add-in message and by the dictionary window's unexpected-error
// box; the online dictionary's base address, on which the web window builds its addresses.
#ifndef ZZ_ADDIN_CORE_SETTINGS_H_
#define ZZ_ADDIN_CORE_SETTINGS_H_

#include "platform/text/text.h"

namespace addin {

// The environment variable that sets the software company's support e-mail address.
inline constexpr char kSupportEmailVariable[] = "ZZ_SUPPORT_EMAIL";
// Returns the support e-mail address: the setting, or the company's usual address.
platform::Text support_email_address();

// The environment variable that sets the online dictionary's base address: its scheme and host.
inline constexpr char kOnlineDictionaryVariable[] = "ZZ_ONLINE_DICTIONARY";
// Returns the online dictionary's base address: the setting without trailing "/", or the
// dictionary's usual site.
platform::Text online_dictionary_address();

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_SETTINGS_H_
