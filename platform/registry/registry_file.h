// The registry store as a text file, and where that file lies.
//
// Format (UTF-8, one item a line, lines end in LF or CR LF):
//
//   zz-registry 1
//   # a comment line; blank lines are ignored too
//   [HKEY_CURRENT_USER\Software\Microsoft\Office\Word\Addins\TrbZUZU06.Connect]
//   "CommandLineSafe" = number 0
//   "FriendlyName" = text "Trobisk ZA/NO Hiztegia"
//   @ = text "the key's default value"
//
// - The first line is the header "zz-registry 1" exactly, after a UTF-8 byte-order mark, which
//   is skipped, when the file begins with one.
// - "[" path "]" starts a key: the path runs to the last "]" of the line and is taken as it
//   stands (key paths hold no control characters, so a path cannot break a line). A key line
//   with no value lines below it is a key without values. A key may appear more than once; its
//   values are joined.
// - A value line is a name, "=", a type word and the value, with optional spaces between:
//   the name is a quoted text or "@" for the default value; "text" is followed by a quoted
//   text, "number" by a decimal number from 0 to 4294967295 with no sign. A value before the
//   first key, or a name given twice in one key, is an error.
// - A quoted text is enclosed in '"'. Inside it '\' starts an escape: \" \\ \n \r \t, or \u and
//   four hex digits for one UTF-16 unit; the writer escapes every control character, DEL and
//   every unpaired surrogate this way, so no value can break the format. Any other escape, a
//   raw control character or an unterminated text is an error.
//
// The writer puts the keys in caseless order of their paths and the values of each key in
// caseless order of their names; reading what it wrote gives the same store.
#ifndef ZZ_PLATFORM_REGISTRY_FILE_H_
#define ZZ_PLATFORM_REGISTRY_FILE_H_

#include <string>
#include <string_view>

#include "platform/registry/registry_store.h"

namespace platform::registry {

// Returns the store written in `bytes`. Throws RegistryError naming the line and what is wrong
// when the text is damaged; never reads outside `bytes`.
RegistryStore parse_registry_text(std::string_view bytes);

// Returns `store` in the file format.
std::string format_registry_text(const RegistryStore& store);

// Returns the store in the file at `path` (UTF-8 file name); a file that does not exist gives an
// empty store. Throws RegistryError, with the path in the message, when the file cannot be read
// or is damaged.
RegistryStore load_registry_file(const std::string& path);

// Writes `store` to the file at `path`, replacing it whole: the text goes to a temporary file
// beside it, which then takes the file's place, so a failed write leaves the old file intact.
// Throws RegistryError when the file cannot be written.
void save_registry_file(const RegistryStore& store, const std::string& path);

// The place of the registry file: the setting when one is given, else the environment variable
// ZZ_REGISTRY_FILE.
inline constexpr char kRegistryFileVariable[] = "ZZ_REGISTRY_FILE";

// Sets the registry file of this process (a host's option); the empty text clears the setting.
void set_registry_file(const std::string& path);

// Returns the registry file's path. Throws RegistryError when neither the setting nor
// ZZ_REGISTRY_FILE gives one.
std::string registry_file_path();

}  // namespace platform::registry

#endif  // ZZ_PLATFORM_REGISTRY_FILE_H_
