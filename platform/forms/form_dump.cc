// The text tree of a form's state.
#include "platform/forms/form_dump.h"

#include <cstdio>

#include "platform/forms/buttons.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/web_browser.h"

namespace platform::forms {

namespace {

// Converts to UTF-8 first and then escapes byte by byte. Every byte of a multi-byte UTF-8 sequence
// is 0x80 or above, so it never matches an escaped character and passes through whole. Other
// control characters, such as tab, are written as they are. Example: the text a"b followed by a
// line break becomes "a\"b\n".
std::string quoted(const Text& text) {
  std::string out = "\"";
  for (char c : to_utf8(text)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// %g keeps at most six significant digits and drops trailing zeros, so 100 prints 100, 0.5 prints
// 0.5 and 1234567 prints 1.23457e+06.
std::string number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

std::string color(Color value) {
  char buffer[16];
  // Only the low 24 bits are printed, as six upper-case hex digits, so any high byte is dropped:
  // 0x01FF0000 prints #FF0000 and 0 prints #000000.
  std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(value & 0xFFFFFF));
  return buffer;
}

// The item at `selected` gets a trailing "*". A selection of -1, or any index outside the list,
// marks nothing. Example: items a and b with selected 1 give ["a","b"*], and an empty list gives
// [].
std::string item_list(const std::vector<Text>& items, int32_t selected) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ",";
    out += quoted(items[i]);
    if (static_cast<int32_t>(i) == selected) out += "*";
  }
  return out + "]";
}

std::string picture(const StdPicture& picture) {
  // The leading space is part of the result so that callers can append it directly; no picture
  // adds nothing.
  return picture.empty() ? "" : " picture=" + to_utf8(picture.name());
}

// The details of one control after its kind and name.
std::string details(const Control& control) {
  // Each case downcasts on kind(), so a control's kind must match its class. Every ControlKind
  // enumerator has a case, so the final return is reached only for a value outside them.
  switch (control.kind()) {
    case ControlKind::kLabel:
      return " " + quoted(static_cast<const Label&>(control).Caption());
    case ControlKind::kFrame:
      return " " + quoted(static_cast<const Frame&>(control).Caption());
    case ControlKind::kCommandButton: {
      auto& button = static_cast<const CommandButton&>(control);
      std::string out = " " + quoted(button.Caption());
      // The picture is shown only in graphical style; other styles print the caption alone.
      if (button.Style() == ButtonStyle::kGraphical) out += picture(button.Picture());
      if (button.Default()) out += " default";
      if (button.Cancel()) out += " cancel";
      return out;
    }
    case ControlKind::kOptionButton: {
      auto& option = static_cast<const OptionButton&>(control);
      return " " + quoted(option.Caption()) + (option.Value() ? " selected" : "");
    }
    case ControlKind::kImage:
      return picture(static_cast<const Image&>(control).Picture());
    case ControlKind::kImageList: {
      auto& images = static_cast<const ImageList&>(control);
      std::vector<Text> keys;
      // Image-list keys are counted from 1, as Key requires. The -1 selection stars none of them,
      // and an empty key prints as "".
      for (int32_t i = 1; i <= images.Count(); ++i) keys.push_back(images.Key(i));
      return " keys=" + item_list(keys, -1);
    }
    case ControlKind::kTextBox:
      return " text=" + quoted(static_cast<const TextBox&>(control).Text());
    case ControlKind::kComboBox: {
      auto& combo = static_cast<const ComboBox&>(control);
      return " text=" + quoted(combo.Text()) +
             " items=" + item_list(combo.items(), combo.ListIndex());
    }
    case ControlKind::kListBox: {
      auto& list = static_cast<const ListBox&>(control);
      std::string out = " items=" + item_list(list.items(), list.ListIndex());
      // The extent is printed only once it has been set to something other than 0.
      if (list.horizontal_extent() != 0) {
        out += " extent=" + std::to_string(list.horizontal_extent());
      }
      return out;
    }
    case ControlKind::kRichTextBox: {
      auto& box = static_cast<const RichTextBox&>(control);
      // sel=3+2 means SelStart 3 and SelLength 2.
      std::string out = " text=" + quoted(box.Text()) + " sel=" + std::to_string(box.SelStart()) +
                        "+" + std::to_string(box.SelLength());
      std::string runs;
      for (const FormatRun& run : box.runs()) {
        // Runs whose format equals a default CharFormat are skipped, so plain text prints no runs=
        // at all. Example: a run at 0 of length 5 with colour 0xFF and bold prints 0+5 #0000FF
        // bold.
        if (run.format == CharFormat{}) continue;
        if (!runs.empty()) runs += ",";
        runs += std::to_string(run.start) + "+" + std::to_string(run.length) + " " +
                color(run.format.color) + (run.format.bold ? " bold" : "");
      }
      if (!runs.empty()) out += " runs=[" + runs + "]";
      return out;
    }
    case ControlKind::kTabStrip: {
      auto& strip = static_cast<const TabStrip&>(control);
      std::vector<Text> captions;
      // Tabs are counted from 0 here, and the item at Tab() gets the star.
      for (int32_t tab = 0; tab < strip.Tabs(); ++tab) captions.push_back(strip.TabCaption(tab));
      return " tabs=" + item_list(captions, strip.Tab());
    }
    case ControlKind::kTimer:
      return " interval=" + std::to_string(static_cast<const Timer&>(control).Interval());
    case ControlKind::kToolbar: {
      auto& toolbar = static_cast<const Toolbar&>(control);
      std::string out = " buttons=[";
      for (int32_t i = 1; i <= toolbar.ButtonCount(); ++i) {
        const ToolbarButton& button = toolbar.Button(i);
        // The comma is added before the separator test, so separators are comma-separated too, as
        // in ["New",|,"Open"(disabled)].
        if (i > 1) out += ",";
        if (button.is_separator()) {
          out += "|";
          continue;
        }
        out += quoted(button.Caption());
        if (!button.Enabled()) out += "(disabled)";
      }
      return out + "]";
    }
    case ControlKind::kMenu: {
      auto& menu = static_cast<const Menu&>(control);
      std::string out = " " + quoted(menu.Caption());
      // The shortcut is written unquoted, just as the platform shows it.
      if (!menu.Shortcut().empty()) out += " shortcut=" + to_utf8(menu.Shortcut());
      if (menu.Checked()) out += " checked";
      return out;
    }
    case ControlKind::kStatusBar: {
      auto& bar = static_cast<const StatusBar&>(control);
      std::vector<Text> texts;
      // Panels are counted from 1.
      for (int32_t i = 1; i <= bar.PanelCount(); ++i) texts.push_back(bar.Panel(i).Text());
      return " panels=" + item_list(texts, -1);
    }
    case ControlKind::kProgressBar: {
      auto& bar = static_cast<const ProgressBar&>(control);
      // Example: value=50 range=0..100.
      return " value=" + number(bar.Value()) + " range=" + number(bar.Min()) + ".." +
             number(bar.Max());
    }
    case ControlKind::kCommonDialog:
      return " file=" + quoted(static_cast<const CommonDialog&>(control).FileName());
    case ControlKind::kWebBrowser: {
      auto& browser = static_cast<const WebBrowser&>(control);
      return " location=" + quoted(browser.LocationURL()) + (browser.Busy() ? " busy" : "");
    }
  }
  return "";
}

// The flags appear in a fixed order. An enabled, visible control without focus or a tooltip adds
// nothing.
std::string flags(const Control& control) {
  std::string out;
  if (!control.Enabled()) out += " disabled";
  if (!control.Visible()) out += " hidden";
  if (control.has_focus()) out += " focus";
  if (!control.ToolTipText().empty()) out += " tooltip=" + quoted(control.ToolTipText());
  return out;
}

class Dumper {
 public:
  // controls_ holds the form's control list as it stood at construction; both tree walks scan it
  // in that order.
  explicit Dumper(const Form& form) : form_(form), controls_(form.controls()) {}

  std::string run() {
    // The array is indexed by window_state's numeric value, so its order must follow that enum's
    // first three values.
    const char* states[] = {"normal", "minimized", "maximized"};
    out_ = "form " + to_utf8(form_.Name()) + " " + quoted(form_.Caption()) +
           (form_.Visible() ? " visible " : " hidden ") +
           states[static_cast<int>(form_.window_state())] + " " +
           std::to_string(form_.ScaleWidth()) + "x" + std::to_string(form_.ScaleHeight());
    // The pointer is written only when it differs from the default.
    if (form_.MousePointer() != kPointerDefault) {
      out_ += " pointer=" + std::to_string(form_.MousePointer());
    }
    if (form_.ActiveControl() != nullptr) {
      out_ += " focus=" + to_utf8(form_.ActiveControl()->Name());
    }
    // picture() serves only as the emptiness test here: an icon name is written only when the form
    // has an icon.
    out_ += picture(form_.Icon()).empty() ? "" : " icon=" + to_utf8(form_.Icon().name());
    out_ += "\n";
    // The menus come first, at depth 1. Then come the controls that sit directly on the form (no
    // container, tab -1), also at depth 1, and last the state line.
    menus(nullptr, 1);
    children(nullptr, -1, 1);
    // The state line appears only when the form prints at least one variable.
    const std::vector<std::string> variables = form_.printed_variables();
    if (!variables.empty()) {
      out_ += "  state";
      for (const std::string& variable : variables) out_ += " " + variable;
      out_ += "\n";
    }
    return out_;
  }

 private:
  void line(const Control& control, int depth) {
    // The indent is two spaces per level: depth 1 indents 2 spaces, and a control inside a tab at
    // depth 3 indents 6.
    out_ += std::string(2 * depth, ' ') + kind_name(control.kind()) + " " +
            to_utf8(control.Name()) + details(control) + flags(control) + "\n";
  }

  // Each call rescans every control for the menus whose parent is `parent`. It prints each one and
  // then recurses into that menu's items one level deeper, so the output is depth-first in the
  // form's control order; nullptr selects the menu bar's menus.
  void menus(const Menu* parent, int depth) {
    for (Control* control : controls_) {
      if (control->kind() != ControlKind::kMenu) continue;
      auto* menu = static_cast<Menu*>(control);
      if (menu->parent_menu() != parent) continue;
      line(*menu, depth);
      menus(menu, depth + 1);
    }
  }

  void children(const Control* container, int32_t tab, int depth) {
    for (Control* control : controls_) {
      // Menus are left to menus(). A control is printed only under the container and tab it names,
      // with -1 as the tab for a container that has no tabs.
      if (control->kind() == ControlKind::kMenu || control->container().control != container ||
          control->container().tab != tab) {
        continue;
      }
      line(*control, depth);
      // Only tab strips and frames are descended into. A tab strip prints a "[tab n]" header one
      // level deeper for each tab, even an empty one, with that tab's controls two levels deeper.
      // A frame's controls sit one level deeper with tab -1.
      if (control->kind() == ControlKind::kTabStrip) {
        auto* strip = static_cast<TabStrip*>(control);
        for (int32_t each = 0; each < strip->Tabs(); ++each) {
          out_ += std::string(2 * (depth + 1), ' ') + "[tab " + std::to_string(each) + "]\n";
          children(strip, each, depth + 2);
        }
      } else if (control->kind() == ControlKind::kFrame) {
        children(control, -1, depth + 1);
      }
    }
  }

  const Form& form_;
  std::vector<Control*> controls_;
  std::string out_;
};

}  // namespace

std::string form_dump(const Form& form) {
  // An unloaded form yields just this one line, and no controls are walked.
  if (!form.Loaded()) return "form " + to_utf8(form.Name()) + " not loaded\n";
  return Dumper(form).run();
}

}  // namespace platform::forms
