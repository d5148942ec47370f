// The registry store in memory: a caseless map from key path to the key's values.
#include "platform/registry/registry_store.h"

#include <algorithm>

namespace platform::registry {
namespace {

// Joins the key names of a path.
constexpr char16_t kSeparator = u'\\';

// High surrogates (D800–DBFF) lead a UTF-16 pair; low ones (DC00–DFFF) follow.
bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Returns whether every surrogate in `text` is part of a pair.
bool surrogates_paired(std::u16string_view text) {
  // A high surrogate directly followed by a low one is skipped as a pair; any other surrogate
  // fails. For example, {D800, 'x', DFFF} fails at index 0, while {D83D, DE00} passes.
  for (size_t i = 0; i < text.size(); ++i) {
    if (is_high_surrogate(text[i]) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
      ++i;
    } else if (is_high_surrogate(text[i]) || is_low_surrogate(text[i])) {
      return false;
    }
  }
  return true;
}

// Used in error messages, e.g. "key path 'A\\B' ..."; the text goes to UTF-8 inside single quotes.
std::string quoted(std::u16string_view text) { return "'" + platform::to_utf8(text) + "'"; }

// Returns whether `key` lies below `ancestor` (caseless), at any depth.
bool is_below(const Text& key, std::u16string_view ancestor) {
  // `key` must be longer than the ancestor plus a separator, and hold the separator right after
  // the ancestor's length. With ancestor "A\B" (3 units), "A\B\C" passes, while "A\BC" fails at
  // index 3. That is why "...ConnectLonger" is not below "...Connect".
  if (key.size() <= ancestor.size() + 1 || key[ancestor.size()] != kSeparator) return false;
  return platform::to_lower(std::u16string_view(key).substr(0, ancestor.size())) ==
         platform::to_lower(ancestor);
}

}  // namespace

// Compares lower-cased copies, so "Word" and "WORD" are one map key; whichever spelling was
// inserted first stays.
bool CaselessLess::operator()(const Text& a, const Text& b) const {
  return platform::to_lower(a) < platform::to_lower(b);
}

void check_key_path(std::u16string_view key) {
  // Checks run in order: empty; then a leading, trailing or doubled separator (each an empty
  // name); then control characters and broken surrogates.
  if (key.empty()) throw RegistryError("empty key path");
  if (key.front() == kSeparator || key.back() == kSeparator ||
      key.find(u"\\\\") != std::u16string_view::npos) {
    throw RegistryError("key path " + quoted(key) + " has an empty key name");
  }
  bool has_control =
      std::any_of(key.begin(), key.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; });
  if (has_control || !surrogates_paired(key)) {
    throw RegistryError("key path " + quoted(key) +
                        " holds a control character or a broken surrogate");
  }
}

void check_value_name(std::u16string_view name) {
  // Only surrogates are checked; names may hold control characters, which the file format escapes.
  if (!surrogates_paired(name))
    throw RegistryError("value name " + quoted(name) + " holds a broken surrogate");
}

void RegistryStore::create_key(std::u16string_view key) {
  // The path is checked before anything changes, so a bad path leaves the store as it was.
  check_key_path(key);
  Text path(key);
  // An existing key, in any spelling, is left alone, so it keeps its first spelling both as the
  // map key and in Key::path.
  if (keys_.find(path) == keys_.end()) keys_.emplace(path, Key{path, {}});
}

void RegistryStore::set_value(std::u16string_view key, std::u16string_view name,
                              RegistryValue value) {
  // The name is checked before create_key, so a bad name does not leave a newly created key
  // behind.
  check_value_name(name);
  create_key(key);
  // The caseless lookup finds the key even when `key` is spelled differently from its stored path.
  Values& values = keys_.find(Text(key))->second.values;
  auto found = values.find(Text(name));
  if (found != values.end()) {
    // Replacing keeps the name's first spelling as the map key; the value may change type, e.g.
    // from text to number.
    found->second = std::move(value);
  } else {
    values.emplace(Text(name), std::move(value));
  }
}

const RegistryValue* RegistryStore::find_value(std::u16string_view key,
                                               std::u16string_view name) const {
  auto key_found = keys_.find(Text(key));
  if (key_found == keys_.end()) return nullptr;
  auto value_found = key_found->second.values.find(Text(name));
  return value_found == key_found->second.values.end() ? nullptr : &value_found->second;
}

std::optional<Text> RegistryStore::text_value(std::u16string_view key,
                                              std::u16string_view name) const {
  const RegistryValue* value = find_value(key, name);
  // A value of the other type gives nullopt, the same as an absent one.
  if (value == nullptr || !std::holds_alternative<Text>(*value)) return std::nullopt;
  return std::get<Text>(*value);
}

std::optional<uint32_t> RegistryStore::number_value(std::u16string_view key,
                                                    std::u16string_view name) const {
  const RegistryValue* value = find_value(key, name);
  if (value == nullptr || !std::holds_alternative<uint32_t>(*value)) return std::nullopt;
  return std::get<uint32_t>(*value);
}

bool RegistryStore::key_exists(std::u16string_view key) const {
  // A stored key matches at once. Otherwise every stored key is scanned for one below `key`.
  // Implicit keys are never stored, so they exist only while a stored key below them remains.
  if (keys_.count(Text(key)) != 0) return true;
  return std::any_of(keys_.begin(), keys_.end(),
                     [&](const auto& entry) { return is_below(entry.first, key); });
}

std::vector<Text> RegistryStore::subkey_names(std::u16string_view key) const {
  std::vector<Text> names;
  for (const auto& [path, unused] : keys_) {
    if (!is_below(path, key)) continue;
    // The part after `key` and its separator; its first name is the subkey. With key "A" and path
    // "A\B\C", rest is "B\C" and name is "B".
    Text rest = path.substr(key.size() + 1);
    Text name = rest.substr(0, rest.find(kSeparator));
    // Duplicates are dropped without regard to case, so "A\B\C" and "A\b\D" give one name, spelled
    // as first met in map order.
    bool seen = std::any_of(names.begin(), names.end(), [&](const Text& other) {
      return platform::to_lower(other) == platform::to_lower(name);
    });
    if (!seen) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), CaselessLess());
  return names;
}

bool RegistryStore::delete_value(std::u16string_view key, std::u16string_view name) {
  auto key_found = keys_.find(Text(key));
  // False both when the key is missing and when the value is.
  return key_found != keys_.end() && key_found->second.values.erase(Text(name)) != 0;
}

void RegistryStore::delete_tree(std::u16string_view key) {
  // Erases the key itself, then every stored key below it. Implicit keys above need no erasing:
  // they vanish once nothing stored lies below them.
  keys_.erase(Text(key));
  std::erase_if(keys_, [&](const auto& entry) { return is_below(entry.first, key); });
}

// Compares every entry, including each key's first spelling and its values. The variant comparison
// makes Text "3" and number 3 differ.
bool RegistryStore::operator==(const RegistryStore& other) const { return keys_ == other.keys_; }

}  // namespace platform::registry
