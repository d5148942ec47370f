// The fonts of the windows on this machine. The forms name the original platform's fonts
// (MS Sans Serif, Tahoma, Arial, ...); each is shown in a free font that the install step puts
// on the machine, metric-compatible where one exists. The table of stand-ins is in
// font_table.cc, the one place that maps them.
#ifndef ZZ_PLATFORM_FORMS_QT_FONT_TABLE_H_
#define ZZ_PLATFORM_FORMS_QT_FONT_TABLE_H_

#include <QFont>
#include <QString>
#include <string_view>

namespace platform::forms_qt {

// Returns the family of the free font that stands in for the face `face` (compared without
// regard to letter case); Liberation Sans, the stand-in of the platform's default form font,
// for a face the table does not name.
QString free_font_family(std::u16string_view face);

// Returns the font of the face `face` at `points` points as the platform draws it at 96 dots
// per inch: its em height is the nearest whole number of pixels, whatever the screen's own
// density, so text keeps its size against the pixel layout of the forms. Requires
// `points` > 0.
QFont free_font(std::u16string_view face, double points, bool bold, bool italic = false,
                bool underline = false);

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_FONT_TABLE_H_
