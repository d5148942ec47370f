// Pictures: immutable bitmaps shared by reference, each with a handle of its own, so that
// "does this image show that image-list entry" is a comparison of two handles.
#ifndef ZZ_PLATFORM_FORMS_PICTURE_H_
#define ZZ_PLATFORM_FORMS_PICTURE_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text/text.h"

namespace platform::forms {

// A picture, or no picture (the default). Copies share the bitmap and the handle.
class StdPicture {
 public:
  StdPicture() = default;

  // Returns a new picture of `width` × `height` pixels, rows top to bottom, each pixel
  // 0xAARRGGBB (alpha 0 is transparent). `name` is what form_dump prints for it (the image-list
  // key it was drawn for). Requires pixels.size() == width * height.
  static StdPicture make(Text name, int32_t width, int32_t height, std::vector<uint32_t> pixels);

  // The platform's picture handle: 0 for no picture, else a number no other picture has.
  int32_t Handle() const;
  bool empty() const { return data_ == nullptr; }
  // The name given to make; empty for no picture.
  const Text& name() const;
  int32_t width() const;   // pixels; 0 for no picture
  int32_t height() const;  // pixels; 0 for no picture
  // The pixels, row by row; empty for no picture.
  const std::vector<uint32_t>& pixels() const;

  // Two pictures are equal when they have the same handle.
  bool operator==(const StdPicture& other) const { return Handle() == other.Handle(); }

 private:
  struct Data {
    int32_t handle;
    Text name;
    int32_t width;
    int32_t height;
    std::vector<uint32_t> pixels;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_PICTURE_H_
