// Conversions between the system's UTF-16 texts and Qt's.
#ifndef ZZ_PLATFORM_FORMS_QT_QT_TEXT_H_
#define ZZ_PLATFORM_FORMS_QT_QT_TEXT_H_

#include <QString>
#include <string_view>

#include "platform/text/text.h"

namespace platform::forms_qt {

// The UTF-16 code units are reinterpreted as QChar with no re-encoding, and the size is passed, so
// the view need not end in a null.
inline QString to_qstring(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// Takes size() code units from utf16(), so a surrogate pair stays as two units.
inline Text from_qstring(const QString& text) {
  return Text(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_QT_TEXT_H_
