// The rich text box: text with per-character format, the selection and its SelChange.
#include "platform/forms/rich_text_box.h"

#include <algorithm>

namespace platform::forms {

namespace {

// Only a plain space and a tab count as space here; a line break is a break character instead, so
// a double-click on one selects just that character.
bool is_space(char16_t c) { return c == u' ' || c == u'\t'; }

// Characters that end a word for a double-click, each a "word" of its own.
bool is_break(char16_t c) {
  // Each character in this list is looked up with find; a hit makes the character a one-character
  // word of its own in word_at.
  return platform::Text(u".,;:!?()[]{}\"'«»¿¡-/\r\n\v\f").find(c) != platform::Text::npos;
}

}  // namespace

// Each character gets a plain format and the typing format is reset, so no colour or boldness
// survives a new text. `moved` is taken before the selection is zeroed, so SelChange comes only
// when the selection was not already 0+0. Change comes before SelChange.
void RichTextBox::SetText(platform::Text text) {
  const bool differs = text != text_;
  text_ = std::move(text);
  formats_.assign(text_.size(), CharFormat{});
  typing_format_ = CharFormat{};
  const bool moved = sel_start_ != 0 || sel_length_ != 0;
  sel_start_ = sel_length_ = 0;
  if (differs) {
    changed(Change::kText);
    raise(on_change);
  }
  if (moved) {
    changed(Change::kSelection);
    raise(on_sel_change);
  }
}

// A new start always empties the selection, and select then resets the typing format to that of
// the character before the caret.
void RichTextBox::SetSelStart(int32_t start) { select(checked_sel_start(start), 0, false); }

void RichTextBox::SetSelLength(int32_t length) {
  select(sel_start_, checked_sel_length(length), false);
}

// The format is captured before the replace, because the replace erases the selected characters
// whose first format it reads. Example: "Etxe zuria" with 0+4 red and bold, text "Hau" gives three
// red bold characters with the caret at 3. Change and SelChange are raised without comparing old
// and new.
void RichTextBox::SetSelText(const platform::Text& text) {
  const CharFormat format = insertion_format();
  text_.replace(sel_start_, sel_length_, text);
  formats_.erase(formats_.begin() + sel_start_, formats_.begin() + sel_start_ + sel_length_);
  formats_.insert(formats_.begin() + sel_start_, text.size(), format);
  sel_start_ += static_cast<int32_t>(text.size());
  sel_length_ = 0;
  typing_format_ = format;
  changed(Change::kText);
  raise(on_change);
  changed(Change::kSelection);
  raise(on_sel_change);
}

// A non-empty selection answers its first character's colour unless some selected character
// differs. SelBold below works the same way for the bold flag.
std::optional<Color> RichTextBox::SelColor() const {
  if (sel_length_ == 0) return typing_format_.color;
  const Color color = formats_[sel_start_].color;
  for (int32_t i = sel_start_; i < sel_start_ + sel_length_; ++i) {
    if (formats_[i].color != color) return std::nullopt;
  }
  return color;
}

std::optional<bool> RichTextBox::SelBold() const {
  if (sel_length_ == 0) return typing_format_.bold;
  const bool bold = formats_[sel_start_].bold;
  for (int32_t i = sel_start_; i < sel_start_ + sel_length_; ++i) {
    if (formats_[i].bold != bold) return std::nullopt;
  }
  return bold;
}

// With an empty selection only the typing format changes, and no change is notified since no shown
// character differs.
void RichTextBox::SetSelColor(Color color) {
  if (sel_length_ == 0) {
    typing_format_.color = color;
    return;
  }
  for (int32_t i = sel_start_; i < sel_start_ + sel_length_; ++i) formats_[i].color = color;
  changed(Change::kFormatting);
}

void RichTextBox::SetSelBold(bool bold) {
  if (sel_length_ == 0) {
    typing_format_.bold = bold;
    return;
  }
  for (int32_t i = sel_start_; i < sel_start_ + sel_length_; ++i) formats_[i].bold = bold;
  changed(Change::kFormatting);
}

// Equal neighbours extend the last run. Example: formats A, A, B give {0,2,A} and {2,1,B}. An
// empty text gives no runs.
std::vector<FormatRun> RichTextBox::runs() const {
  std::vector<FormatRun> runs;
  for (int32_t i = 0; i < static_cast<int32_t>(formats_.size()); ++i) {
    if (!runs.empty() && runs.back().format == formats_[i]) {
      ++runs.back().length;
    } else {
      runs.push_back(FormatRun{i, 1, formats_[i]});
    }
  }
  return runs;
}

// The selection is notified only when it moved, but `always` still raises SelChange for an unmoved
// one. An empty selection takes its typing format from the character before the caret.
void RichTextBox::select(int32_t start, int32_t length, bool always) {
  const bool moved = start != sel_start_ || length != sel_length_;
  sel_start_ = start;
  sel_length_ = length;
  if (length == 0) typing_format_ = insertion_format_at(start);
  if (moved) changed(Change::kSelection);
  if (moved || always) raise(on_sel_change);
}

CharFormat RichTextBox::insertion_format() const {
  return sel_length_ > 0 ? formats_[sel_start_] : typing_format_;
}

// Example: position 3 answers formats_[2], and position 0 answers formats_[0]. An empty text
// answers a plain format.
CharFormat RichTextBox::insertion_format_at(int32_t position) const {
  if (formats_.empty()) return CharFormat{};
  return formats_[position > 0 ? position - 1 : 0];
}

// Example: in "Etxe zuria." position 1 widens to 0..4 and then takes the trailing space, giving
// {0,5}. The '.' at 10 gives {10,1}. Only spaces, not tabs, are added at the end, and a position
// past the end is clamped to the last character.
std::pair<int32_t, int32_t> RichTextBox::word_at(int32_t position) const {
  const int32_t size = static_cast<int32_t>(text_.size());
  if (size == 0) return {0, 0};
  const int32_t at = std::clamp(position, 0, size - 1);
  int32_t start = at;
  int32_t end = at + 1;
  const char16_t c = text_[at];
  if (is_space(c)) {
    while (start > 0 && is_space(text_[start - 1])) --start;
  } else if (!is_break(c)) {
    auto in_word = [&](char16_t d) { return !is_space(d) && !is_break(d); };
    while (start > 0 && in_word(text_[start - 1])) --start;
    while (end < size && in_word(text_[end])) ++end;
  }
  while (end < size && text_[end] == u' ') ++end;
  return {start, end - start};
}

}  // namespace platform::forms
