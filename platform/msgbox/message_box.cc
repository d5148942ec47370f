// The current message-box sink and the printing sink.
#include "platform/msgbox/message_box.h"

#include <string>

namespace platform {
namespace {

// Function-local static, so the default printing sink is built on first use, whatever order other
// static objects are initialised in.
PrintingMessageBoxSink& standard_output_sink() {
  static PrintingMessageBoxSink sink(stdout);
  return sink;
}

// Returns a reference to the pointer itself so set_message_box_sink can reassign it; it starts at
// the printing sink, so show_message_box never finds it unset.
MessageBoxSink*& current_sink() {
  static MessageBoxSink* sink = &standard_output_sink();
  return sink;
}

// Gives the suffix printed after the caption: kNone adds nothing, so a box without an icon prints
// as "[Trobisk] <OK>".
const char* icon_name(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::kNone:
      return "";
    case MessageBoxIcon::kCritical:
      return " (critical)";
    case MessageBoxIcon::kQuestion:
      return " (question)";
    case MessageBoxIcon::kExclamation:
      return " (exclamation)";
    case MessageBoxIcon::kInformation:
      return " (information)";
  }
  // A value outside the enum falls out of the switch and prints no icon.
  return "";
}

// Returns `text` with its line breaks as a terminal shows them: CR LF and a lone CR become LF.
std::string terminal_lines(const std::string& text) {
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      lines += text[i];
      continue;
    }
    lines += '\n';
    // Skips the LF that follows a CR so CR LF becomes one LF; "bi\r\rhiru" has no LF to skip and
    // gives "bi\n\nhiru".
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return lines;
}

}  // namespace

void show_message_box(const MessageBox& box) { current_sink()->show(box); }

MessageBoxSink* set_message_box_sink(MessageBoxSink* sink) {
  MessageBoxSink* previous = current_sink();
  // A null sink puts the printing sink back.
  current_sink() = sink != nullptr ? sink : &standard_output_sink();
  return previous;
}

void PrintingMessageBoxSink::show(const MessageBox& box) {
  std::string caption = to_utf8(box.caption);
  std::string text = terminal_lines(to_utf8(box.text));
  std::fprintf(stream_, "[%s]%s <OK>\n%s\n", caption.c_str(), icon_name(box.icon), text.c_str());
  // Flushed so the box is on the stream before show returns, as a modal box must be.
  std::fflush(stream_);
}

}  // namespace platform
