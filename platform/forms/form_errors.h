// The run-time errors that the form layer raises, with the platform's numbers: a control member
// used out of its range, a key or index that names nothing, a cancelled dialog.
#ifndef ZZ_PLATFORM_FORMS_FORM_ERRORS_H_
#define ZZ_PLATFORM_FORMS_FORM_ERRORS_H_

#include <cstdint>

#include "platform/errors/runtime_error.h"

namespace platform::forms {

// Invalid procedure call or argument: focus to a hidden or disabled control, an item removed
// or added past the end, an action a control does not have.
inline constexpr int32_t kInvalidProcedureCall = 5;
// Invalid property value: a list index past the end, a negative selection start or length, a
// progress value out of its range, a window state or mouse pointer the platform does not have.
inline constexpr int32_t kInvalidPropertyValue = 380;
// Invalid property array index: a list item or tab past the end.
inline constexpr int32_t kInvalidPropertyArrayIndex = 381;
// 'Text' property is read-only: a drop-down list's text set to a text that is not an item.
inline constexpr int32_t kTextReadOnly = 383;
// Index out of bounds: an image list's picture, a toolbar's button or a status bar's panel.
inline constexpr int32_t kIndexOutOfBounds = 35600;
// Element not found: an image list's or toolbar's key that names nothing.
inline constexpr int32_t kElementNotFound = 35601;
// Key is not unique in collection.
inline constexpr int32_t kKeyNotUnique = 35602;
// Cancel was selected: an open dialog cancelled while it reports cancellation as an error.
inline constexpr int32_t kCancelSelected = 32755;

// Throws RuntimeError(number, u"forms", the platform's text for `number`).
[[noreturn]] void raise_form_error(int32_t number);

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_FORM_ERRORS_H_
