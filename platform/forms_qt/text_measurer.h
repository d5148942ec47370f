// Text measurement with the real fonts of the display: the width the platform's TextWidth
// reports, from the free stand-in of each font (font_table.h), in twips.
#ifndef ZZ_PLATFORM_FORMS_QT_TEXT_MEASURER_H_
#define ZZ_PLATFORM_FORMS_QT_TEXT_MEASURER_H_

#include "platform/forms/text_measure.h"

namespace platform::forms_qt {

// Requires a QGuiApplication while it measures.
class QtTextMeasurer : public forms::TextMeasurer {
 public:
  double text_width(const forms::Font& font, std::u16string_view text) const override;
  double text_height(const forms::Font& font) const override;
};

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_TEXT_MEASURER_H_
