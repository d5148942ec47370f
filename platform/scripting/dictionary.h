// The scripting runtime's string-keyed dictionary, as the add-in uses it: texts under text keys,
// keys compared by exact character codes (letter case counts) and enumerated in the order in
// which they were first entered. Reading the item of an absent key gives the empty text and
// leaves the dictionary as it is.
#ifndef ZZ_PLATFORM_DICTIONARY_H_
#define ZZ_PLATFORM_DICTIONARY_H_

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/text/text.h"

namespace platform {

class Dictionary {
 public:
  // Returns whether `key` is in the dictionary.
  bool Exists(const Text& key) const { return index_.count(key) != 0; }

  // Enters `key` with `item` at the end. Throws RuntimeError 457 when the key is already in.
  void Add(const Text& key, const Text& item);

  // Returns the item under `key`, or the empty text when the key is absent.
  Text Item(const Text& key) const;

  // Replaces the item under `key`; an absent key is entered at the end.
  void SetItem(const Text& key, const Text& item);

  // Returns the keys, and the items in the same order, in the order first entered.
  std::vector<Text> Keys() const;
  std::vector<Text> Items() const;

  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }

  // Removes `key` and its item; the other keys keep their order. Throws RuntimeError 32811 when
  // the key is absent.
  void Remove(const Text& key);

  // Removes every key.
  void RemoveAll();

 private:
  std::vector<std::pair<Text, Text>> entries_;  // in the order first entered
  std::unordered_map<Text, size_t> index_;      // key -> position in entries_
};

}  // namespace platform

#endif  // ZZ_PLATFORM_DICTIONARY_H_
