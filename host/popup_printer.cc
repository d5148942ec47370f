// The popup tree.
#include "host/popup_printer.h"

#include "platform/text/text.h"

namespace host {

using platform::commandbars::CommandBarControl;

namespace {

// Wraps the UTF-8 form of `text` in double quotes and puts a backslash before each quote or
// backslash, so a"b prints as "a\"b".
std::string quoted(const platform::Text& text) {
  std::string out = "\"";
  for (char c : platform::to_utf8(text)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string popup_tree(const CommandBarControl& control, const CommandBarControl* focused,
                       int depth) {
  // Two spaces per level: a control at depth 2, such as a sense button, starts with four spaces.
  std::string line(2 * depth, ' ');
  line += control.Type() == platform::commandbars::kControlPopup ? "popup " : "button ";
  line += quoted(control.Caption());
  if (!control.Tag().empty()) line += " tag " + quoted(control.Tag());
  if (control.FaceId() != 0) line += " faceid " + std::to_string(control.FaceId());
  if (control.BeginGroup()) line += " group";
  // The focused control is matched by address, not by caption, so a copy with equal texts is never
  // marked.
  if (&control == focused) line += " focus";
  line += "\n";
  // AsPopup is called through a non-const pointer. The children follow their popup's line at depth
  // + 1, which prints the tree in pre-order.
  auto* self = const_cast<CommandBarControl*>(&control);
  if (auto popup = self->AsPopup()) {
    for (const auto& child : popup->Controls()->Enumerate()) {
      line += popup_tree(*child, focused, depth + 1);
    }
  }
  return line;
}

}  // namespace host
