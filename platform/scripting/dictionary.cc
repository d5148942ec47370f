// The string-keyed dictionary. Entries are kept in entry order with an index by key; removing
// one moves the later entries down, which is rare enough to leave linear.
#include "platform/scripting/dictionary.h"

#include "platform/errors/runtime_error.h"

namespace platform {

// Keeps the entries in a vector in the order first entered, and index_ maps each key to its
// position there; every method keeps the two in step. Add checks Exists first, so a duplicate
// throws 457 with nothing changed, and it records entries_.size() as the position before
// appending. SetItem overwrites in place, which keeps the position, or else falls back to Add.
// Remove erases the entry and lowers each later position by one: removing b from a,b,c,d moves c
// from 2 to 1 and d from 3 to 2.
void Dictionary::Add(const Text& key, const Text& item) {
  if (Exists(key)) {
    throw RuntimeError(457, u"Scripting.Dictionary",
                       u"This key is already associated with an element of this collection");
  }
  index_.emplace(key, entries_.size());
  entries_.emplace_back(key, item);
}

Text Dictionary::Item(const Text& key) const {
  auto found = index_.find(key);
  return found == index_.end() ? Text() : entries_[found->second].second;
}

void Dictionary::SetItem(const Text& key, const Text& item) {
  auto found = index_.find(key);
  if (found == index_.end()) {
    Add(key, item);
  } else {
    entries_[found->second].second = item;
  }
}

std::vector<Text> Dictionary::Keys() const {
  std::vector<Text> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

std::vector<Text> Dictionary::Items() const {
  std::vector<Text> items;
  items.reserve(entries_.size());
  for (const auto& entry : entries_) items.push_back(entry.second);
  return items;
}

void Dictionary::Remove(const Text& key) {
  auto found = index_.find(key);
  if (found == index_.end())
    throw RuntimeError(32811, u"Scripting.Dictionary", u"Element not found");
  size_t position = found->second;
  index_.erase(found);
  entries_.erase(entries_.begin() + position);
  for (auto& [unused, later] : index_) {
    if (later > position) --later;
  }
}

void Dictionary::RemoveAll() {
  entries_.clear();
  index_.clear();
}

}  // namespace platform
