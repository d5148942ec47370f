// UTF-8 to UTF-16 and back, for the template files and their paths.
#ifndef ZZ_PLATFORM_TEMPLATE_UTF8_H_
#define ZZ_PLATFORM_TEMPLATE_UTF8_H_

#include <optional>
#include <string>
#include <string_view>

namespace platform::templates {

// Returns `bytes` decoded, or nothing when they are not well-formed UTF-8 (overlong forms,
// surrogates and values above U+10FFFF included).
std::optional<std::u16string> utf8_to_utf16(std::string_view bytes);

// Returns `text` encoded; an unpaired surrogate becomes U+FFFD.
std::string utf16_to_utf8(std::u16string_view text);

}  // namespace platform::templates

#endif  // ZZ_PLATFORM_TEMPLATE_UTF8_H_
