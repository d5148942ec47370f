// Image lists.
#include "platform/forms/image_list.h"

#include "platform/forms/form_errors.h"

namespace platform::forms {

void ImageList::Add(Text key, StdPicture picture) {
  // Only non-empty keys are checked, so many entries may share the empty key. The check runs
  // before the push, so a duplicate leaves the list unchanged and announces nothing.
  if (!key.empty()) {
    for (const Entry& entry : entries_) {
      if (entry.key == key) raise_form_error(kKeyNotUnique);
    }
  }
  entries_.push_back(Entry{std::move(key), std::move(picture)});
  changed(Change::kItems);
}

const StdPicture& ImageList::ListImage(int32_t index) const {
  if (index < 1 || index > Count()) raise_form_error(kIndexOutOfBounds);
  // Index 1 reads entries_[0].
  return entries_[index - 1].picture;
}

const StdPicture& ImageList::ListImage(const Text& key) const {
  for (const Entry& entry : entries_) {
    // An empty key never matches, not even an entry added with an empty key, so it always ends in
    // kElementNotFound.
    if (!key.empty() && entry.key == key) return entry.picture;
  }
  raise_form_error(kElementNotFound);
}

const Text& ImageList::Key(int32_t index) const {
  if (index < 1 || index > Count()) raise_form_error(kIndexOutOfBounds);
  return entries_[index - 1].key;
}

}  // namespace platform::forms
