// Tests of the wildcard comparison as a table of text, pattern and result.
#include "platform/text/like.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/text.h"

namespace platform {
namespace {

struct LikeCase {
  const char16_t* text;
  const char16_t* pattern;
  bool matches;
};

const LikeCase kCases[] = {
    // Literals, binary comparison.
    {u"", u"", true},
    {u"abc", u"abc", true},
    {u"abc", u"ABC", false},
    {u"abc", u"ab", false},
    {u"ab", u"abc", false},
    {u"ñ", u"Ñ", false},
    // "?" and "#".
    {u"abc", u"a?c", true},
    {u"ac", u"a?c", false},
    {u"a5", u"a#", true},
    {u"ax", u"a#", false},
    {u"a٣", u"a#", false},  // only 0-9 are digits
    {u"12", u"##", true},
    // "*".
    {u"", u"*", true},
    {u"abc", u"*", true},
    {u"abc", u"a*", true},
    {u"abc", u"*c", true},
    {u"abc", u"*b*", true},
    {u"abc", u"*d*", false},
    {u"ac", u"a*c", true},
    {u"abcbc", u"a*bc", true},
    {u"abcbd", u"a*bc", false},
    {u"izond. 'Ipar.'", u"*'Ipar.'*", true},
    {u"izond.", u"**", true},
    {u"aXbXc", u"a*b*c", true},
    {u"ab", u"a**b", true},
    // Lists and ranges.
    {u"b", u"[abc]", true},
    {u"d", u"[abc]", false},
    {u"d", u"[!abc]", true},
    {u"a", u"[!abc]", false},
    {u"m", u"[a-z]", true},
    {u"M", u"[a-z]", false},
    {u"5", u"[0-35-9]", true},
    {u"4", u"[0-35-9]", false},
    {u"-", u"[-a]", true},
    {u"-", u"[a-]", true},
    {u"-", u"[!-a]", false},
    {u"b", u"[a-c-]", true},
    {u"é", u"[à-ÿ]", true},
    {u"x1y", u"x[0-9]y", true},
    // Special characters taken literally inside brackets; "]" outside a list.
    {u"*", u"[*]", true},
    {u"a", u"[*]", false},
    {u"?", u"[?]", true},
    {u"#", u"[#]", true},
    {u"[", u"[[]", true},
    {u"]", u"]", true},
    {u"a]", u"a[]]", true},
    // Empty lists.
    {u"ab", u"a[]b", true},
    {u"axb", u"a[!]b", true},
    // Malformed patterns match nothing.
    {u"[", u"[", false},
    {u"a", u"[a", false},
    {u"b", u"[c-a]", false},
};

TEST(Like, Table) {
  for (const LikeCase& c : kCases) {
    EXPECT_EQ(like(c.text, c.pattern), c.matches)
        << "text \"" << to_ansi(c.text) << "\" pattern \"" << to_ansi(c.pattern) << "\"";
  }
}

TEST(Like, ManyStarsOnALongMismatchFinishQuickly) {
  // A backtracking matcher would take exponential time here.
  std::u16string text(2000, u'a');
  std::u16string pattern;
  for (int i = 0; i < 100; ++i) pattern += u"*a";
  EXPECT_TRUE(like(text, pattern));
  EXPECT_FALSE(like(text, pattern + u"b"));
}

}  // namespace
}  // namespace platform
