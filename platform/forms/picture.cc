// Pictures and their handles.
#include "platform/forms/picture.h"

#include <cassert>

namespace platform::forms {

namespace {

const Text kNoName;
const std::vector<uint32_t> kNoPixels;

}  // namespace

StdPicture StdPicture::make(Text name, int32_t width, int32_t height,
                            std::vector<uint32_t> pixels) {
  assert(width >= 0 && height >= 0 &&
         pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height));
  // Handles only have to differ among the pictures of one process; they are never reused.
  static int32_t last_handle = 0;
  StdPicture picture;
  picture.data_ = std::make_shared<const Data>(
      Data{++last_handle, std::move(name), width, height, std::move(pixels)});
  return picture;
}

int32_t StdPicture::Handle() const { return data_ ? data_->handle : 0; }
const Text& StdPicture::name() const { return data_ ? data_->name : kNoName; }
int32_t StdPicture::width() const { return data_ ? data_->width : 0; }
int32_t StdPicture::height() const { return data_ ? data_->height : 0; }
const std::vector<uint32_t>& StdPicture::pixels() const {
  return data_ ? data_->pixels : kNoPixels;
}

}  // namespace platform::forms
