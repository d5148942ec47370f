// The model's pictures and colours as Qt draws them.
#ifndef ZZ_PLATFORM_FORMS_QT_PICTURES_H_
#define ZZ_PLATFORM_FORMS_QT_PICTURES_H_

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <cmath>

#include "platform/forms/form_types.h"
#include "platform/forms/picture.h"

namespace platform::forms_qt {

// Returns the picture's pixels as an image (a null image for no picture).
QImage to_image(const forms::StdPicture& picture);
inline QPixmap to_pixmap(const forms::StdPicture& picture) {
  return QPixmap::fromImage(to_image(picture));
}

// Returns the platform's colour 0x00BBGGRR as a Qt colour.
inline QColor to_qcolor(forms::Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// Returns `twips` in whole pixels of the screen (15 twips to a pixel), to the nearest.
inline int to_pixels(forms::Twips twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / forms::kTwipsPerPixel));
}

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_PICTURES_H_
