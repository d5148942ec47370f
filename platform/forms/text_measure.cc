// The headless text measurer.
#include "platform/forms/text_measure.h"

namespace platform::forms {

// Sums each unit's own width or the default, ignoring the font: with only u'a' set to 50, "ab"
// measures 50 + 90 = 140 twips.
double FixedWidthMeasurer::text_width(const Font&, std::u16string_view text) const {
  double width = 0;
  for (char16_t unit : text) {
    auto found = widths_.find(unit);
    width += found != widths_.end() ? found->second : unit_width_;
  }
  return width;
}

// A size-10 font gives 10 × 20 × 1.2 = 240 twips.
double FixedWidthMeasurer::text_height(const Font& font) const { return font.size * 20 * 1.2; }

}  // namespace platform::forms
