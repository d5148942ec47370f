// The stand-ins of the original platform's fonts among the free fonts of .ci/install
// (fonts-liberation: metric-compatible with Arial, Times New Roman and Courier New;
// fonts-dejavu-core: a humanist sans close to Verdana and Tahoma).
#include "platform/forms_qt/font_table.h"

#include <algorithm>
#include <cmath>

namespace platform::forms_qt {
namespace {

struct Substitute {
  std::u16string_view face;
  const char* family;
};

constexpr char kDefaultFamily[] = "Liberation Sans";

// MS Sans Serif and Microsoft Sans Serif have no free metric-compatible twin; their widths are
// close to Arial's, so they take Arial's stand-in. Tahoma and Verdana have none either and
// take DejaVu Sans, drawn from the same humanist model.
constexpr Substitute kSubstitutes[] = {
    {u"MS Sans Serif", kDefaultFamily},
    {u"Microsoft Sans Serif", kDefaultFamily},
    {u"Arial", "Liberation Sans"},
    {u"Helvetica", "Liberation Sans"},
    {u"Times New Roman", "Liberation Serif"},
    {u"MS Serif", "Liberation Serif"},
    {u"Courier New", "Liberation Mono"},
    {u"Courier", "Liberation Mono"},
    {u"Tahoma", "DejaVu Sans"},
    {u"Verdana", "DejaVu Sans"},
};

char16_t ascii_lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }

bool same_face(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

}  // namespace

QString free_font_family(std::u16string_view face) {
  for (const Substitute& substitute : kSubstitutes) {
    if (same_face(face, substitute.face)) return QString::fromLatin1(substitute.family);
  }
  return QString::fromLatin1(kDefaultFamily);
}

QFont free_font(std::u16string_view face, double points, bool bold, bool italic, bool underline) {
  QFont font(free_font_family(face));
  // The platform asks for a character height (the em, without internal leading) of
  // points * 96 / 72 pixels, rounded: 11 pixels for 8.25 points, 13 for 9.75.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  // Keep the named family; no silent fallback to a font of another width.
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

}  // namespace platform::forms_qt
