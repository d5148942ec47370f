// The word processor's division of a document's text into characters, words and sentences.
//
// Words: a run of letters and digits (an apostrophe between two letters belongs to the run), a
// single punctuation mark or other symbol, a paragraph mark (13) or a line break (11), each with
// the spaces (32) that follow it, except that a paragraph mark or line break never takes
// spaces: spaces at the start of a paragraph make a word of their own. So "e-mail" is the three
// words "e", "-" and "mail", "a - b" is "a ", "- " and "b".
//
// Sentences: a sentence ends after a run of ".", "!" and "?" (with any closing quotes and
// brackets after it) that is followed by a space, a paragraph mark or the end of the text; the
// spaces that follow belong to it, and so does a paragraph mark right after them. A sentence
// also ends with every paragraph mark. "3.5" does not end a sentence.
#ifndef ZZ_PLATFORM_WORD_TEXT_UNITS_H_
#define ZZ_PLATFORM_WORD_TEXT_UNITS_H_

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::word {

// The units of Range::Next and Range::Previous.
inline constexpr int32_t kUnitCharacter = 1;
inline constexpr int32_t kUnitWord = 2;
inline constexpr int32_t kUnitSentence = 3;

inline constexpr char16_t kParagraphMark = 13;

// A unit's characters are [start, end).
struct Span {
  int32_t start;
  int32_t end;
  bool operator==(const Span&) const = default;
};

// Returns the units of `unit` (kUnitCharacter, kUnitWord or kUnitSentence) that make up
// `text`, in order; together they cover it without gaps.
std::vector<Span> divide(std::u16string_view text, int32_t unit);

// Returns the index in `spans` of the span that holds the character at `position`; requires
// `spans` to cover a text longer than `position`.
std::size_t span_holding(const std::vector<Span>& spans, int32_t position);

}  // namespace platform::word

#endif  // ZZ_PLATFORM_WORD_TEXT_UNITS_H_
