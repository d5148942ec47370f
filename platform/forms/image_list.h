// An image list: pictures addressed by key and by index (from 1), never shown itself.
#ifndef ZZ_PLATFORM_FORMS_IMAGE_LIST_H_
#define ZZ_PLATFORM_FORMS_IMAGE_LIST_H_

#include <cstdint>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace platform::forms {

class ImageList : public Control {
 public:
  ImageList(Form& form, Text name) : Control(ControlKind::kImageList, form, std::move(name)) {}

  // Adds `picture` at the end under `key` (may be empty); a key already in the list raises
  // kKeyNotUnique.
  void Add(Text key, StdPicture picture);
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  // The picture at `index`, counted from 1; out of range raises kIndexOutOfBounds.
  const StdPicture& ListImage(int32_t index) const;
  // The picture under `key`; an unknown key raises kElementNotFound.
  const StdPicture& ListImage(const Text& key) const;
  // The key of the picture at `index`, counted from 1; out of range raises kIndexOutOfBounds.
  const Text& Key(int32_t index) const;

 private:
  struct Entry {
    Text key;
    StdPicture picture;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_IMAGE_LIST_H_
