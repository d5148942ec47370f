// The text box: its text, selection and typing.
#include "platform/forms/text_box.h"

namespace platform::forms {

// The caret goes to the end even when the text is unchanged; only the Change event depends on
// `differs`.
void TextBox::SetText(platform::Text text) {
  const bool differs = text != text_;
  text_ = std::move(text);
  sel_start_ = static_cast<int32_t>(text_.size());
  sel_length_ = 0;
  if (!differs) return;
  changed(Change::kText);
  raise(on_change);
}

void TextBox::SetSelStart(int32_t start) {
  sel_start_ = checked_sel_start(start);
  sel_length_ = 0;
  changed(Change::kSelection);
}

void TextBox::SetSelLength(int32_t length) {
  sel_length_ = checked_sel_length(length);
  changed(Change::kSelection);
}

void TextBox::SetSelText(const platform::Text& text) {
  platform::Text edited = text_;
  edited.replace(sel_start_, sel_length_, text);
  // The caret is computed from the old start before `text_` is replaced: replacing "ab" at 0+2
  // with "x" leaves the caret at 1.
  const int32_t caret = sel_start_ + static_cast<int32_t>(text.size());
  const bool differs = edited != text_;
  text_ = std::move(edited);
  sel_start_ = caret;
  sel_length_ = 0;
  if (!differs) return;
  changed(Change::kText);
  raise(on_change);
}

// The handler may rewrite `key`. 0 cancels it, and 13 and 27 edit nothing here. Backspace with an
// empty selection first selects the character before the caret, e.g. caret 2 in "ab" becomes 1+1,
// then deletes it. At caret 0 the text stays the same, so no Change is raised.
void TextBox::type_key(int16_t key) {
  raise(on_key_press, key);
  if (key == 0 || key == 13 || key == 27) return;
  if (key == 8) {
    if (sel_length_ == 0 && sel_start_ > 0) {
      --sel_start_;
      sel_length_ = 1;
    }
    SetSelText(u"");
    return;
  }
  SetSelText(platform::Text(1, static_cast<char16_t>(key)));
}

}  // namespace platform::forms
