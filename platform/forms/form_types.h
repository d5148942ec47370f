// The small value types of the form layer: twips, window handles, colours, places, fonts, the
// kinds of control and the kinds of change a view is told about.
#ifndef ZZ_PLATFORM_FORMS_FORM_TYPES_H_
#define ZZ_PLATFORM_FORMS_FORM_TYPES_H_

#include <cstdint>

#include "platform/text/text.h"

namespace platform::forms {

// Positions and sizes are in twips, 1/1440 inch; the screen has 15 twips to a pixel.
using Twips = int32_t;
inline constexpr int32_t kTwipsPerPixel = 15;

// A window handle as the platform's "user32" takes it: every loaded control has one of its own,
// never 0, never reused while its desktop lives.
using WindowHandle = int32_t;

// A colour in the platform's format 0x00BBGGRR: 0xFF0000 is pure blue, 0 is black.
using Color = uint32_t;

// A control's place in its container, in twips.
struct Place {
  Twips left = 0;
  Twips top = 0;
  Twips width = 0;
  Twips height = 0;

  bool operator==(const Place&) const = default;
};

// A font as the platform names it; the size is in points.
struct Font {
  Text name = u"MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;

  bool operator==(const Font&) const = default;
};

enum class ControlKind {
  kLabel,
  kTextBox,
  kCommandButton,
  kOptionButton,
  kFrame,
  kImage,
  kImageList,
  kTabStrip,
  kComboBox,
  kListBox,
  kRichTextBox,
  kTimer,
  kToolbar,
  kMenu,
  kStatusBar,
  kProgressBar,
  kCommonDialog,
  kWebBrowser,
};

// Returns the kind's name as form_dump prints it ("label", "combo", ...).
const char* kind_name(ControlKind kind);

// What changed, as an observer is told: the member (or group of members) whose value is new.
enum class Change {
  kCaption,     // a caption, a tab's or a button's caption, a menu's caption
  kText,        // a text box's, a combo's or a rich text box's text
  kItems,       // a list's items, a toolbar's buttons, a status bar's panels, tabs
  kSelection,   // a list index, a selected tab, an option's value, a text selection
  kFormatting,  // per-character colour and bold of a rich text box
  kEnabled,
  kVisible,
  kFocus,  // the form's focused control
  kPlace,  // position or size; a form's client size
  kFont,
  kToolTip,
  kPicture,      // a picture, a form's icon, a toolbar button's picture
  kValue,        // a progress bar's value, range; a list box's horizontal extent
  kWindowState,  // normal, minimized, maximized
  kMousePointer,
  kBusy,  // a web browser began or ended a navigation
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_FORM_TYPES_H_
