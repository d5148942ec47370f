// Pictures of the model as QImage.
#include "platform/forms_qt/pictures.h"

#include <cstring>

namespace platform::forms_qt {

QImage to_image(const forms::StdPicture& picture) {
  if (picture.empty() || picture.width() <= 0 || picture.height() <= 0) return QImage();
  QImage image(picture.width(), picture.height(), QImage::Format_ARGB32);
  const std::vector<uint32_t>& pixels = picture.pixels();
  // Format_ARGB32 holds each pixel as the 32-bit value 0xAARRGGBB, as the model does.
  for (int y = 0; y < picture.height(); ++y) {
    std::memcpy(image.scanLine(y), pixels.data() + static_cast<size_t>(y) * picture.width(),
                static_cast<size_t>(picture.width()) * sizeof(uint32_t));
  }
  return image;
}

}  // namespace platform::forms_qt
