// Writes template files; the format is described in template_format.h.
#include <fstream>

#include "platform/commandbars/host_errors.h"
#include "platform/path/native_path.h"
#include "platform/template/template_format.h"
#include "platform/text/text.h"

namespace platform::templates {

namespace {

std::string quoted(const Text& text) {
  std::string out = "\"";
  for (char c : to_utf8(text)) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

// Appends one line per control, indented two spaces per depth level. A control of type 10 is
// written as "popup", its own controls follow one level deeper, and an "end" at the popup's own
// indent closes them. Each attribute appears only when non-empty or non-zero, always in the order
// tag, faceid, group, action.
void format_controls(const std::vector<ControlSpec>& controls, int depth, std::string& out) {
  const std::string indent(2 * depth, ' ');
  for (const ControlSpec& control : controls) {
    const bool popup = control.type == 10;
    out += indent + (popup ? "popup " : "button ") + quoted(control.caption);
    if (!control.tag.empty()) out += " tag " + quoted(control.tag);
    if (control.face_id != 0) out += " faceid " + std::to_string(control.face_id);
    if (control.begin_group) out += " group";
    if (!control.action.empty()) out += " action " + quoted(control.action);
    out += "\n";
    if (popup) {
      format_controls(control.controls, depth + 1, out);
      out += indent + "end\n";
    }
  }
}

}  // namespace

// Writes the header line, then each bar with its controls starting at depth 1 and an "end", then
// each macro with one indented call line and an "end"; all bars come before all macros.
std::string format_template(const TemplateContent& content) {
  std::string out = "trobisk-template 1\n";
  for (const BarSpec& bar : content.bars) {
    out += "bar " + quoted(bar.name) + "\n";
    format_controls(bar.controls, 1, out);
    out += "end\n";
  }
  for (const Macro& macro : content.macros) {
    out += "macro " + quoted(macro.name) + "\n";
    for (const MacroCall& call : macro.calls) {
      // Object and member are joined with a dot and written without quotes.
      out += "  call " + to_utf8(call.object) + "." + to_utf8(call.member) + "\n";
    }
    out += "end\n";
  }
  return out;
}

void write_template_file(const Text& path, const TemplateContent& content) {
  // Opening with trunc empties an existing file before the text is built.
  std::ofstream file(native_path(to_utf8(path)), std::ios::binary | std::ios::trunc);
  const std::string text = format_template(content);
  // A failure to open, to write or to flush raises the same host error, naming the path.
  if (!file || !file.write(text.data(), static_cast<std::streamsize>(text.size())).flush()) {
    host::raise(host::kPathFileAccess, u"Cannot write the file " + path);
  }
}

}  // namespace platform::templates
