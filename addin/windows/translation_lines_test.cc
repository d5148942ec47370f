// Tests of the translation lines of stored sense texts.
#include "addin/windows/translation_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace addin {
namespace {

using platform::Text;

const Text kDashes(116, u'-');

std::vector<Text> texts(const std::vector<TranslationLine>& lines) {
  std::vector<Text> out;
  for (const TranslationLine& line : lines) out.push_back(line.text);
  return out;
}

TEST(TranslationLinesTest, RendersFieldsWithTheirIndents) {
  const Text sense = u"a<AEO><AMS>c<KM_EO1><KM_MS1>e<K><K>g<LAT><KM_EO2>i<KM_MS2>";
  EXPECT_EQ(texts(translation_lines(sense)),
            (std::vector<Text>{u"a", u"   c", u"      e", u"      ", u"   g", u"   i"}));
}

TEST(TranslationLinesTest, SeparatesBlocksAndSenses) {
  struct Case {
    Text stored;
    std::vector<Text> expected;
  } cases[] = {
      {u"x<AEO>", {u"x"}},  // one sense of one block: no separator
      {u"<AEO><AMS>b1<KM_EO1><KM>b2<KM_EO1>", {u"   b1", u"   " + kDashes, u"   b2"}},
      {u"x<AEO><A>y<AEO>", {u"x", kDashes, u"y"}},
      {u"x<AEO><H>z<AEO>", {u"x", kDashes, u"z"}},  // a homograph boundary renders as a sense's
      {u"x<h>z<AEO>", {u"x<h>z"}},                  // only an upper-case "<H>" is one
      {u"<A>x<AEO><A><A>", {u"x"}},                 // empty pieces are no sense texts
      {u"<B>a</B><AEO>", {u"<B>a</B>"}},            // inline marks stay
      {u"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(texts(translation_lines(c.stored)), c.expected);
}

TEST(TranslationLinesTest, OnlySeparatorsAreLeftUnmeasured) {
  for (const TranslationLine& line :
       translation_lines(u"x<AEO><AMS>1<KM_EO1><KM>2<KM_EO1><A>y<AEO>")) {
    EXPECT_EQ(line.separator, line.text.find(u"-----") != Text::npos) << line.text.size();
  }
}

}  // namespace
}  // namespace addin
