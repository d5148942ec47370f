// Text measurement in twips with a font, behind one interface: a real display measures with
// its fonts, tests fix the widths.
#ifndef ZZ_PLATFORM_FORMS_TEXT_MEASURE_H_
#define ZZ_PLATFORM_FORMS_TEXT_MEASURE_H_

#include <map>
#include <string_view>

#include "platform/forms/form_types.h"

namespace platform::forms {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Returns the width of `text` on one line in `font`, in twips (not rounded).
  virtual double text_width(const Font& font, std::u16string_view text) const = 0;
  // Returns the height of one line in `font`, in twips.
  virtual double text_height(const Font& font) const = 0;
};

// The headless measurer: every UTF-16 unit is `unit_width` twips wide, whatever the font,
// unless a width of its own was set; a line is the font's size × 20 × 1.2 twips high.
class FixedWidthMeasurer : public TextMeasurer {
 public:
  explicit FixedWidthMeasurer(double unit_width = 90) : unit_width_(unit_width) {}

  // Makes `unit` `twips` wide.
  void set_width(char16_t unit, double twips) { widths_[unit] = twips; }

  double text_width(const Font& font, std::u16string_view text) const override;
  double text_height(const Font& font) const override;

 private:
  double unit_width_;
  std::map<char16_t, double> widths_;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_TEXT_MEASURE_H_
