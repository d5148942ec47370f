// Division of a text into words and sentences; the rules are in text_units.h.
#include "platform/word/text_units.h"

#include <algorithm>

namespace platform::word {

namespace {

constexpr char16_t kSpace = 32;
constexpr char16_t kLineBreak = 11;

// Tests single UTF-16 units by range. ASCII letters and digits count, as do three units below 0xC0
// and everything from 0xC0 to 0x24F except two units. From 0x250 up, every unit counts unless it
// lies in the excluded blocks or is 0xFEFF.
bool is_letter_or_digit(char16_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
  if (c < 0x250) return c != 0xD7 && c != 0xF7;
  // Beyond Latin: letters, except the punctuation, symbol and CJK punctuation blocks.
  return !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F) && c != 0xFEFF;
}

bool is_apostrophe(char16_t c) { return c == '\'' || c == 0x2019; }

bool is_sentence_end(char16_t c) { return c == '.' || c == '!' || c == '?'; }

bool is_closer(char16_t c) {
  return c == '"' || c == '\'' || c == ')' || c == ']' || c == '}' || c == 0xBB || c == 0x2019 ||
         c == 0x201D;
}

// Only the space, 32, is skipped, not the tab, so "a\tb" gives three words.
std::size_t skip_spaces(std::u16string_view text, std::size_t i) {
  while (i < text.size() && text[i] == kSpace) ++i;
  return i;
}

// Returns the end of the word that begins at `start`.
std::size_t word_end(std::u16string_view text, std::size_t start) {
  // A word can start with spaces only at the start of a paragraph or of the text, because every
  // other word takes the spaces that follow it. A paragraph mark or line break returns at once, so
  // the spaces after it start a word of their own.
  const char16_t c = text[start];
  if (c == kSpace) return skip_spaces(text, start);
  if (c == kParagraphMark || c == kLineBreak) return start + 1;
  std::size_t i = start + 1;
  // An apostrophe joins the run only when a letter or digit follows it, so "l'\r" splits into "l"
  // and "'". Any other character makes a one-unit word.
  if (is_letter_or_digit(c)) {
    while (i < text.size() &&
           (is_letter_or_digit(text[i]) ||
            (is_apostrophe(text[i]) && i + 1 < text.size() && is_letter_or_digit(text[i + 1])))) {
      ++i;
    }
  }
  return skip_spaces(text, i);
}

// Returns the end of the sentence that begins at `start`.
std::size_t sentence_end(std::u16string_view text, std::size_t start) {
  // Scans up to a paragraph mark or a run of terminators. In "3.5 da." the "." at 1 is followed by
  // "5", so i moves past it and the scan goes on.
  std::size_t i = start;
  while (i < text.size()) {
    if (text[i] == kParagraphMark) return i + 1;
    if (!is_sentence_end(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && is_sentence_end(text[j])) ++j;
    while (j < text.size() && is_closer(text[j])) ++j;
    if (j == text.size() || text[j] == kSpace || text[j] == kParagraphMark) {
      j = skip_spaces(text, j);
      // A mark right after the spaces joins the sentence, so "Bat. \rBi\r" gives "Bat. \r" and
      // "Bi\r".
      if (j < text.size() && text[j] == kParagraphMark) ++j;
      return j;
    }
    i = j;
  }
  // A text with neither a paragraph mark nor an ending terminator makes one sentence that runs to
  // its end.
  return text.size();
}

}  // namespace

// Any unit other than word or sentence keeps end at start + 1, so each span is one character. Each
// span starts where the one before it ended, and an empty text gives no spans.
std::vector<Span> divide(std::u16string_view text, int32_t unit) {
  std::vector<Span> spans;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start + 1;
    if (unit == kUnitWord) end = word_end(text, start);
    if (unit == kUnitSentence) end = sentence_end(text, start);
    spans.push_back({static_cast<int32_t>(start), static_cast<int32_t>(end)});
    start = end;
  }
  return spans;
}

// upper_bound finds the first span that starts after `position`, and the span before it holds the
// position. In "ab cd\r", with spans [0,3), [3,5) and [5,6), position 2 meets start 3 at index 1,
// so the answer is 0.
std::size_t span_holding(const std::vector<Span>& spans, int32_t position) {
  const auto after = std::upper_bound(spans.begin(), spans.end(), position,
                                      [](int32_t p, const Span& span) { return p < span.start; });
  return static_cast<std::size_t>(after - spans.begin()) - 1;
}

}  // namespace platform::word
