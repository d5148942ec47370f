// Tests of the font table: every face of the windows has an installed stand-in, and sizes are
// the platform's pixel heights.
#include "platform/forms_qt/font_table.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

namespace platform::forms_qt {
namespace {

TEST(FontTable, EveryFaceHasItsInstalledStandIn) {
  struct Case {
    std::u16string_view face;
    const char* family;
  };
  const Case cases[] = {
      {u"MS Sans Serif", "Liberation Sans"},
      {u"ms sans serif", "Liberation Sans"},
      {u"Tahoma", "DejaVu Sans"},
      {u"Arial", "Liberation Sans"},
      {u"Times New Roman", "Liberation Serif"},
      {u"Courier New", "Liberation Mono"},
      {u"Verdana", "DejaVu Sans"},
      {u"Wingdings", "Liberation Sans"},
      {u"", "Liberation Sans"},
  };
  for (const Case& c : cases) {
    QString family = free_font_family(c.face);
    EXPECT_EQ(family, QString::fromLatin1(c.family))
        << QString::fromUtf16(c.face.data(), c.face.size()).toStdString();
    // The machine has the font itself: the font database does not fall back to another.
    QFontInfo info(free_font(c.face, 8.25, false));
    EXPECT_EQ(info.family(), family);
  }
}

TEST(FontTable, SizesArePixelHeightsAt96DotsPerInch) {
  struct Case {
    double points;
    int pixels;
  };
  for (Case c : {Case{8.25, 11}, Case{9.75, 13}, Case{12, 16}, Case{0.1, 1}}) {
    QFont font = free_font(u"MS Sans Serif", c.points, true);
    EXPECT_EQ(font.pixelSize(), c.pixels) << c.points;
    EXPECT_TRUE(font.bold());
  }
  QFont italic = free_font(u"Tahoma", 8.25, false, true, true);
  EXPECT_TRUE(italic.italic());
  EXPECT_TRUE(italic.underline());
  EXPECT_FALSE(italic.bold());
}

TEST(FontTable, BoldIsWiderThanRegular) {
  // The bold face is a real one of the family, not the same glyphs.
  QFontMetrics regular(free_font(u"MS Sans Serif", 8.25, false));
  QFontMetrics bold(free_font(u"MS Sans Serif", 8.25, true));
  EXPECT_LT(regular.horizontalAdvance("Hizkuntza aldatu"),
            bold.horizontalAdvance("Hizkuntza aldatu"));
}

}  // namespace
}  // namespace platform::forms_qt
