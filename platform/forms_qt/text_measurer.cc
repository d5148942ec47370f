// Text measurement through QFontMetricsF of the fonts' free stand-ins.
#include "platform/forms_qt/text_measurer.h"

#include <QFontMetricsF>

#include "platform/forms_qt/font_table.h"
#include "platform/forms_qt/qt_text.h"

namespace platform::forms_qt {
namespace {

QFont qt_font(const forms::Font& font) {
  return free_font(font.name, font.size, font.bold, font.italic);
}

}  // namespace

double QtTextMeasurer::text_width(const forms::Font& font, std::u16string_view text) const {
  // Qt measures in pixels, so the advance is multiplied by kTwipsPerPixel.
  return QFontMetricsF(qt_font(font)).horizontalAdvance(to_qstring(text)) * forms::kTwipsPerPixel;
}

double QtTextMeasurer::text_height(const forms::Font& font) const {
  // Depends only on the font, so no text is taken.
  return QFontMetricsF(qt_font(font)).height() * forms::kTwipsPerPixel;
}

}  // namespace platform::forms_qt
