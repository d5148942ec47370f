// Tests of the candidate words at the cursor on documents of the in-memory word processor.
#include "addin/popup/candidate_words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/commandbars/host_errors.h"
#include "platform/errors/runtime_error_matchers.h"
#include "platform/word/application.h"

namespace addin {
namespace {

using platform::Text;

Text joined(const std::vector<Text>& candidates) {
  Text all;
  for (const Text& candidate : candidates) all += (all.empty() ? u"" : u"|") + candidate;
  return all;
}

TEST(CandidateWordsTest, TakesTheCursorWordAndItsHyphenatedCompound) {
  struct Case {
    Text text;
    int32_t start, end;
    Text candidates;
    int32_t selected_start, selected_end;  // the selection afterwards
  } cases[] = {
      {u"etxea zuria", 2, 2, u"etxea", 2, 2},
      {u"etxea zuria", 5, 5, u"etxea", 5, 5},  // on the space that ends the word
      {u"etxea zuria", 6, 6, u"zuria", 6, 6},  // at the start of a word
      // Forward and backward compounds.
      {u"etxe-jabea da.", 1, 1, u"etxe|etxe-jabea", 1, 1},
      {u"etxe-jabea da.", 6, 6, u"jabea|etxe-jabea", 6, 6},
      // The middle word of a double compound: the compound with the preceding word wins.
      {u"aita-etxe-jabea", 6, 6, u"etxe|aita-etxe", 6, 6},
      // The last word of a sentence after a hyphen.
      {u"Hau etxe-jabea. Bai.", 10, 10, u"jabea|etxe-jabea", 10, 10},
      // Spaces before a hyphen stay inside the compound; after it, there is no hyphen word.
      {u"etxe -jabea", 1, 1, u"etxe|etxe -jabea", 1, 1},
      {u"etxe- jabea", 1, 1, u"etxe", 1, 1},
      {u"etxe\u2013jabea", 1, 1, u"etxe", 1, 1},  // a dash other than "-"
      // A real selection: its trimmed text alone, no compound.
      {u"  etxe zuria  da", 2, 13, u"etxe zuria", 2, 13},
      {u"etxe-jabea", 0, 4, u"etxe", 0, 4},
      // Before a paragraph mark the word before it is selected and looked up.
      {u"etxea\rzuria", 5, 5, u"etxea", 0, 5},
      {u"etxe-jabea\r", 10, 10, u"jabea|etxe-jabea", 5, 10},
  };
  for (const Case& c : cases) {
    auto word = platform::word::Application::Create();
    word->Documents()->Add(c.text, 1069);
    word->Selection()->SetRange(c.start, c.end);
    EXPECT_EQ(joined(candidate_words(*word)), c.candidates) << c.start;
    EXPECT_EQ(word->Selection()->Start(), c.selected_start);
    EXPECT_EQ(word->Selection()->End(), c.selected_end);
  }
}

TEST(CandidateWordsTest, NoWordBeforeTheParagraphMarkOfAnEmptyFirstParagraph) {
  auto word = platform::word::Application::Create();
  word->Documents()->Add(u"\retxea", 1069);
  EXPECT_THAT([&] { candidate_words(*word); },
              platform::RaisesRuntimeError(platform::host::kObjectMissing));
}

}  // namespace
}  // namespace addin
