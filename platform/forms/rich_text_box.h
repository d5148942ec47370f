// A rich text box: text with a colour and a bold flag on each character, a selection, and the
// events Change, SelChange, Click and DblClick.
//
// SelChange is raised by every change of the selection, by the user or by program (SelStart,
// SelLength, SelText, Text). A double-click of the user on a word raises DblClick, then one
// SelChange as the caret moves to the clicked place, then one as the selection becomes the
// word with its trailing spaces (User::double_click).
#ifndef ZZ_PLATFORM_FORMS_RICH_TEXT_BOX_H_
#define ZZ_PLATFORM_FORMS_RICH_TEXT_BOX_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/forms/text_control.h"

namespace platform::forms {

struct CharFormat {
  Color color = 0;
  bool bold = false;

  bool operator==(const CharFormat&) const = default;
};

// `length` characters from `start` that share one format.
struct FormatRun {
  int32_t start = 0;
  int32_t length = 0;
  CharFormat format;

  bool operator==(const FormatRun&) const = default;
};

class RichTextBox : public TextControl {
 public:
  RichTextBox(Form& form, platform::Text name)
      : TextControl(ControlKind::kRichTextBox, form, std::move(name)) {}

  // Replaces the whole text, every character plain (colour 0, not bold), the caret at 0.
  // Raises Change when the text differs, then SelChange when the selection moved.
  void SetText(platform::Text text);

  // Sets the selection start (past the end: the end) and makes the selection empty; a
  // negative start raises kInvalidPropertyValue. SelChange when the selection changed.
  void SetSelStart(int32_t start);
  // Sets the selection length (past the end: to the end); a negative length raises
  // kInvalidPropertyValue. SelChange when the selection changed.
  void SetSelLength(int32_t length);
  // Replaces the selection by `text` in the format of the selection's first character (or of
  // the character before an empty selection), the caret after it; raises Change, then
  // SelChange.
  void SetSelText(const platform::Text& text);

  // The selection's colour and bold flag; nothing when its characters differ. An empty
  // selection answers the format that typed text would take.
  std::optional<Color> SelColor() const;
  std::optional<bool> SelBold() const;
  // Sets the colour or bold flag of the selected characters (of text typed next, when the
  // selection is empty).
  void SetSelColor(Color color);
  void SetSelBold(bool bold);

  // Each character's format, and the runs of equal format covering the whole text.
  const std::vector<CharFormat>& formats() const { return formats_; }
  std::vector<FormatRun> runs() const;

  std::function<void()> on_change;
  std::function<void()> on_sel_change;
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;

 private:
  friend class User;
  // Sets the selection; raises SelChange when it changed, or always when `always`.
  void select(int32_t start, int32_t length, bool always);
  // Returns the span a double-click at `position` selects: the word there with its trailing
  // spaces.
  std::pair<int32_t, int32_t> word_at(int32_t position) const;
  // The format that text put into the selection takes.
  CharFormat insertion_format() const;
  // The format of the character before `position` (the first one at 0).
  CharFormat insertion_format_at(int32_t position) const;

  std::vector<CharFormat> formats_;
  CharFormat typing_format_;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_RICH_TEXT_BOX_H_
