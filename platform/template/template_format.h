// The word-processor template file of this system, a text file of our own, and its reader and
// writer. A template holds command bars (with buttons, popups and menus) and macros; a
// control's action names a macro, and a macro calls entry points of the add-in by name.
//
// The file is UTF-8, one statement a line; leading spaces are ignored, and so are empty lines
// and lines whose first other character is "#". A text is written in double quotes, with \"
// for a quote and \\ for a backslash. The first statement is the header, then any number of
// bars and macros:
//
//   trobisk-template 1
//   bar "Menu Bar"                      a bar; on a bar of that name already there, the
//     popup "&Tools" tag "T"            controls are added to its end
//       button "Run" faceid 59 group action "RunIt"
//     end                               closes the popup
//   end                                 closes the bar
//   macro "RunIt"
//     call AddIn.Kontsulta_Eguneratu_ZUZU
//   end
//
// A control line is "button" or "popup", its caption, then any of: tag TEXT, faceid NUMBER
// (0 to 2147483647), group (it begins a group), action TEXT (the macro run when the user
// presses the button or opens the popup). Popups nest at most kMaxPopupDepth deep. A macro line
// "call OBJECT.MEMBER" calls MEMBER of the object that the add-in's global object hands out as
// its property OBJECT; both are names of letters, digits and "_".
#ifndef ZZ_PLATFORM_TEMPLATE_FORMAT_H_
#define ZZ_PLATFORM_TEMPLATE_FORMAT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::templates {

using Text = std::u16string;

inline constexpr int kMaxPopupDepth = 8;
inline constexpr std::size_t kMaxTemplateBytes = 1 << 20;

struct ControlSpec {
  int32_t type = 1;  // 1 button, 10 popup (the command bars' control types)
  Text caption;
  Text tag;
  int32_t face_id = 0;
  bool begin_group = false;
  Text action;
  std::vector<ControlSpec> controls;  // a popup's controls

  bool operator==(const ControlSpec&) const = default;
};

struct BarSpec {
  Text name;
  std::vector<ControlSpec> controls;

  bool operator==(const BarSpec&) const = default;
};

struct MacroCall {
  Text object;  // property of the add-in's global object
  Text member;  // entry point called on it, without arguments

  bool operator==(const MacroCall&) const = default;
};

struct Macro {
  Text name;
  std::vector<MacroCall> calls;

  bool operator==(const Macro&) const = default;
};

struct TemplateContent {
  std::vector<BarSpec> bars;
  std::vector<Macro> macros;

  bool operator==(const TemplateContent&) const = default;
};

// Returns the template that `bytes` hold. Raises host::kBadTemplate, with the line number and
// what is wrong in the description, for anything that is not a template in this format.
TemplateContent parse_template(std::string_view bytes);

// Returns the file text of `content`; parse_template gives `content` back from it.
std::string format_template(const TemplateContent& content);

// Reads and parses the template file at `path` ("\" and "/" both separate folders). Raises
// host::kFileNotFound when it cannot be opened, host::kBadTemplate when it is larger than
// kMaxTemplateBytes or not a template.
TemplateContent read_template_file(const Text& path);

// Writes `content` to the file at `path`; raises host::kPathFileAccess when it cannot be written.
void write_template_file(const Text& path, const TemplateContent& content);

}  // namespace platform::templates

#endif  // ZZ_PLATFORM_TEMPLATE_FORMAT_H_
