// Our "user32": the window messages the system sends to controls by window handle.
#ifndef ZZ_PLATFORM_FORMS_USER32_H_
#define ZZ_PLATFORM_FORMS_USER32_H_

#include <cstdint>

#include "platform/forms/form_types.h"

namespace platform::user32 {

// Sets the width in pixels over which a list box scrolls sideways (wParam; lParam unused).
inline constexpr uint32_t LB_SETHORIZONTALEXTENT = 0x194;

// Sends message `msg` to the control with window handle `hwnd` on the current desktop and
// returns the control's answer: 0 for LB_SETHORIZONTALEXTENT, whose extent is `wparam` taken
// as a 32-bit signed number (a negative one counts as 0); 0 for a handle that names no loaded
// control and for a message the control does not know, which change nothing.
intptr_t SendMessageA(forms::WindowHandle hwnd, uint32_t msg, uintptr_t wparam, intptr_t lparam);

}  // namespace platform::user32

#endif  // ZZ_PLATFORM_FORMS_USER32_H_
