// The registry store: a tree of keys named by paths such as
// "HKEY_CURRENT_USER\Software\Microsoft\Office\Word\Addins\TrbZUZU06.Connect", each key holding
// named values that are texts or 32-bit numbers. It stands in for the platform's registry, in
// memory; registry_file.h reads and writes it as a text file.
//
// As in the platform's registry, key paths and value names compare without regard to letter
// case, and a key keeps the spelling it was first given. The value with the empty name is the
// key's default value. A key exists when it was created or set, or when a key below it exists;
// deleting the last key below an implicit one makes that one go too.
#ifndef ZZ_PLATFORM_REGISTRY_STORE_H_
#define ZZ_PLATFORM_REGISTRY_STORE_H_

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/text/text.h"

namespace platform::registry {

using platform::Text;

// A malformed key path or value name, or a damaged registry file.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value: a text or a 32-bit number.
using RegistryValue = std::variant<Text, uint32_t>;

// Orders texts without regard to letter case (the platform's lower case).
struct CaselessLess {
  bool operator()(const Text& a, const Text& b) const;
};

class RegistryStore {
 public:
  // Values of one key, by name.
  using Values = std::map<Text, RegistryValue, CaselessLess>;

  struct Key {
    Text path;  // as first spelled
    Values values;

    bool operator==(const Key& other) const = default;
  };

  // Creates `key` (and, implicitly, every key above it) when it does not exist. Throws
  // RegistryError when `key` is not a valid key path: one or more names joined by "\", each name
  // non-empty, no control character and no unpaired UTF-16 surrogate anywhere.
  void create_key(std::u16string_view key);

  // Sets the value `name` of `key`, creating the key. Throws RegistryError for an invalid key
  // path, or a value name with an unpaired surrogate.
  void set_value(std::u16string_view key, std::u16string_view name, RegistryValue value);

  // Returns the value `name` of `key`, or nullptr when the key or the value does not exist.
  const RegistryValue* find_value(std::u16string_view key, std::u16string_view name) const;

  // Returns the value as a text or a number; nullopt when it is absent or of the other type.
  std::optional<Text> text_value(std::u16string_view key, std::u16string_view name) const;
  std::optional<uint32_t> number_value(std::u16string_view key, std::u16string_view name) const;

  // Returns whether `key` exists (created, set, or above a key that exists).
  bool key_exists(std::u16string_view key) const;

  // Returns the names of the keys immediately below `key`, in caseless order.
  std::vector<Text> subkey_names(std::u16string_view key) const;

  // Removes the value `name` of `key`; returns whether it existed.
  bool delete_value(std::u16string_view key, std::u16string_view name);

  // Removes `key` with all its values and every key below it; nothing happens when it does not
  // exist.
  void delete_tree(std::u16string_view key);

  // Returns the keys that were created or set, in caseless order of their paths (keys that only
  // exist because a key below them does are not listed).
  const std::map<Text, Key, CaselessLess>& keys() const { return keys_; }

  bool operator==(const RegistryStore& other) const;

 private:
  std::map<Text, Key, CaselessLess> keys_;
};

// Throws RegistryError unless `key` is a valid key path (see create_key).
void check_key_path(std::u16string_view key);

// Throws RegistryError when `name` holds an unpaired UTF-16 surrogate.
void check_value_name(std::u16string_view name);

}  // namespace platform::registry

#endif  // ZZ_PLATFORM_REGISTRY_STORE_H_
