// Tests of the division of a text into words and sentences.
#include "platform/word/text_units.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::word {
namespace {

// Shows the units as ASCII joined by "|", the paragraph mark as "^p".
std::string dump(std::u16string_view text, int32_t unit) {
  std::string out;
  for (const Span& span : divide(text, unit)) {
    if (!out.empty()) out += "|";
    for (int32_t i = span.start; i < span.end; ++i) {
      if (text[i] == kParagraphMark) {
        out += "^p";
      } else if (text[i] < 0x80) {
        out += static_cast<char>(text[i]);
      } else {
        out += "~";
      }
    }
  }
  return out;
}

struct DivisionCase {
  std::u16string text;
  std::string expected;
};

TEST(TextUnitsTest, DividesWords) {
  const DivisionCase cases[] = {
      {u"etxe zuria\r", "etxe |zuria|^p"},
      {u"e-mail\r", "e|-|mail|^p"},                      // hyphen without spaces
      {u"Donostia - Bilbo\r", "Donostia |- |Bilbo|^p"},  // hyphen with spaces
      {u"bat-  bi\r", "bat|-  |bi|^p"},
      {u"bat   bi\r", "bat   |bi|^p"},  // several spaces stay with the word
      {u"Kaixo, mundua!\r", "Kaixo|, |mundua|!|^p"},
      {u"\"Bai?\" esan zuen.\r", "\"|Bai|?|\" |esan |zuen|.|^p"},
      {u"...\r", ".|.|.|^p"},                      // each punctuation mark alone
      {u"\r\rbat\r", "^p|^p|bat|^p"},              // empty first paragraphs
      {u"  bat\r  bi\r", "  |bat|^p|  |bi|^p"},    // leading spaces of a paragraph
      {u"d'Artagnan l'\r", "d'Artagnan |l|'|^p"},  // an apostrophe inside a word
      {u"ñandú 3,5\r", "~and~ |3|,|5|^p"},         // Latin-1 letters, digits
      {u"a\tb\r", "a|\t|b|^p"},
      {u"bat\x0b"
       u"bi\r",
       "bat|\x0b|bi|^p"},  // a line break is a word
  };
  for (const DivisionCase& c : cases) {
    EXPECT_EQ(dump(c.text, kUnitWord), c.expected) << dump(c.text, kUnitCharacter);
  }
}

TEST(TextUnitsTest, DividesSentences) {
  const DivisionCase cases[] = {
      {u"Bat. Bi.\r", "Bat. |Bi.^p"},
      {u"Bat.  Bi!  Hiru?\r", "Bat.  |Bi!  |Hiru?^p"},
      {u"Zer?! Ez.\r", "Zer?! |Ez.^p"},
      {u"Bai.\" Ez.\r", "Bai.\" |Ez.^p"},    // a closing quote stays
      {u"3.5 da. Bai\r", "3.5 da. |Bai^p"},  // no end without a following space
      {u"Bat\rBi\r", "Bat^p|Bi^p"},          // a paragraph mark ends a sentence
      {u"Bat. \rBi\r", "Bat. ^p|Bi^p"},
      {u"\rBat.\r", "^p|Bat.^p"},  // an empty first paragraph
      {u"Azkena\r", "Azkena^p"},   // the last sentence of a document
  };
  for (const DivisionCase& c : cases) EXPECT_EQ(dump(c.text, kUnitSentence), c.expected);
}

TEST(TextUnitsTest, FindsTheSpanHoldingAPosition) {
  const std::vector<Span> spans = divide(u"ab cd\r", kUnitWord);
  EXPECT_EQ(span_holding(spans, 0), 0u);
  EXPECT_EQ(span_holding(spans, 2), 0u);  // the trailing space
  EXPECT_EQ(span_holding(spans, 3), 1u);
  EXPECT_EQ(span_holding(spans, 5), 2u);
}

}  // namespace
}  // namespace platform::word
