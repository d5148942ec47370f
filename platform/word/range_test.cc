// Tests of ranges, the selection and their collections on documents in memory.
#include "platform/word/range.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/commandbars/host_errors.h"
#include "platform/errors/runtime_error_matchers.h"
#include "platform/word/application.h"

namespace platform::word {
namespace {

constexpr int32_t kBasque = 1069;
constexpr int32_t kSpanish = 3082;

// Each test gets a fresh application from Application::Create(), so documents and the Find or
// Replace flag never carry over between tests. Open adds a document through Documents()->Add, and
// the tests expect the newest document to become the active one (see
// ARangeKnowsItsDocumentWhicheverIsActive).
class RangeTest : public ::testing::Test {
 protected:
  // The whole text starts in `language`; tests that need a second language change part of the text
  // afterwards with SetLanguageID.
  std::shared_ptr<Document> Open(const std::u16string& text, int32_t language = kBasque) {
    return application_->Documents()->Add(text, language);
  }

  std::shared_ptr<Application> application_ = Application::Create();
};

// Add appends the paragraph mark only when the text lacks one, so "bat" and "bat\r" give the same
// four characters, and an empty text leaves the mark alone.
TEST_F(RangeTest, DocumentTextEndsWithAParagraphMark) {
  EXPECT_EQ(Open(u"bat")->Content()->Text(), u"bat\r");
  EXPECT_EQ(Open(u"bat\r")->Content()->Text(), u"bat\r");
  EXPECT_EQ(Open(u"")->Content()->Text(), u"\r");
}

// In "etxe zuria\r" position 2 is "x" and position 10 is the mark. Position 11 equals the
// document's length, so no character follows it and the selection answers the mark before it.
TEST_F(RangeTest, InsertionPointTextIsTheCharacterAfterIt) {
  auto document = Open(u"etxe zuria\r");
  auto selection = application_->Selection();
  selection->SetRange(2, 2);
  EXPECT_EQ(selection->Text(), u"x");
  EXPECT_EQ(document->Range(2, 2)->Text(), u"");  // a plain range has no text
  selection->SetRange(10, 10);
  EXPECT_EQ(selection->Text(), u"\r");
  selection->SetRange(11, 11);  // past the last mark: the last character
  EXPECT_EQ(selection->Text(), u"\r");
}

TEST_F(RangeTest, CollectionsHoldTheWholeUnitsTouched) {
  auto document = Open(u"Etxe zuria da. Bai\r");
  auto selection = application_->Selection();
  // Position 6 is the "u" of "zuria ", which spans [5, 11); the sentence holding it runs through
  // the space after "da.".
  selection->SetRange(6, 6);  // inside "zuria"
  EXPECT_EQ(selection->Words()->Count(), 1);
  EXPECT_EQ(selection->Words()->Item(1)->Text(), u"zuria ");
  EXPECT_EQ(selection->Sentences()->Item(1)->Text(), u"Etxe zuria da. ");
  EXPECT_EQ(selection->Characters()->Count(), 1);

  // Words widens the range to the whole words [0, 5) and [5, 11), while Characters stays clipped
  // to the four covered characters "e", " ", "z" and "u".
  auto range = document->Range(3, 7);  // "e zu"
  auto words = range->Words();
  ASSERT_EQ(words->Count(), 2);
  EXPECT_EQ(words->First()->Text(), u"Etxe ");
  EXPECT_EQ(words->Last()->Text(), u"zuria ");
  EXPECT_EQ(range->Characters()->Count(), 4);
  EXPECT_EQ(range->Characters()->Item(4)->Text(), u"u");
  EXPECT_EQ(document->Sentences()->Last()->Text(), u"Bai\r");
  EXPECT_EQ(document->Words()->Count(), 6);  // "Etxe ", "zuria ", "da", ". ", "Bai", mark

  // With two words the valid indexes are 1 and 2, so 0 falls below the range and 3 above it.
  for (int32_t index : {0, 3}) {
    EXPECT_THAT([&] { words->Item(index); }, RaisesRuntimeError(host::kNoSuchMember)) << index;
  }
}

// One Next or Previous probe with count 1; an empty `expected` means the call must raise
// host::kObjectMissing.
struct NeighbourCase {
  int32_t start;
  int32_t end;
  int32_t unit;
  bool forward;
  std::optional<std::u16string> expected;  // nothing: error 91
};

// "Bat bi. Hiru\r" divides into the words [0,4) "Bat ", [4,6) "bi", [6,8) ". ", [8,12) "Hiru" and
// [12,13) the mark, and into the sentences [0,8) and [8,13); the cases below follow these spans.
TEST_F(RangeTest, NextAndPreviousAtBothEnds) {
  auto document = Open(u"Bat bi. Hiru\r");
  const NeighbourCase cases[] = {
      {0, 4, kUnitWord, true, u"bi"},
      {0, 0, kUnitWord, true, u"bi"},          // an insertion point counts its word
      {0, 4, kUnitWord, false, std::nullopt},  // the first word has none before
      {4, 6, kUnitWord, false, u"Bat "},
      {8, 12, kUnitWord, true, u"\r"},
      {12, 13, kUnitWord, true, std::nullopt},  // the last paragraph mark has none after
      {2, 5, kUnitWord, true, u". "},           // after the last word touched
      {0, 8, kUnitSentence, true, u"Hiru\r"},
      {8, 13, kUnitSentence, true, std::nullopt},
      {8, 13, kUnitSentence, false, u"Bat bi. "},
      {0, 3, kUnitSentence, false, std::nullopt},
      {0, 1, kUnitCharacter, true, u"a"},
  };
  // Each case makes a new range, and a failure message shows that range's ends.
  for (const NeighbourCase& c : cases) {
    auto range = document->Range(c.start, c.end);
    if (c.expected) {
      auto neighbour = c.forward ? range->Next(c.unit, 1) : range->Previous(c.unit, 1);
      EXPECT_EQ(neighbour->Text(), *c.expected) << c.start << "-" << c.end;
    } else {
      EXPECT_THAT([&] { c.forward ? range->Next(c.unit, 1) : range->Previous(c.unit, 1); },
                  RaisesRuntimeError(host::kObjectMissing))
          << c.start << "-" << c.end;
    }
  }
  // Unit 4 is none of the three units, and a count of 0 is below 1. With count 2 from "Bat ", Next
  // passes over "bi" and lands on ". ".
  auto range = document->Range(0, 1);
  EXPECT_THAT([&] { range->Next(4, 1); }, RaisesRuntimeError(host::kInvalidArgument));
  EXPECT_THAT([&] { range->Next(kUnitWord, 0); }, RaisesRuntimeError(host::kInvalidArgument));
  EXPECT_EQ(range->Next(kUnitWord, 2)->Text(), u". ");
}

// In "Kaixo mundua\rBai\r" position 12 is the first paragraph mark, so the insertion point stands
// for that mark and the word before it is "mundua", [6, 12).
TEST_F(RangeTest, CursorBeforeAParagraphMarkReachesThePreviousWord) {
  Open(u"Kaixo mundua\rBai\r");
  auto selection = application_->Selection();
  selection->SetRange(12, 12);
  ASSERT_EQ(selection->Text()[0], u'\r');
  EXPECT_EQ(selection->Previous(kUnitWord, 1)->Words()->Item(1)->Text(), u"mundua");

  // Opening a second document makes application_->Selection() answer for that document. Its first
  // word is the empty paragraph's mark, and the test expects no word before the selection.
  Open(u"\rKaixo\r");  // an empty first paragraph: no word before it
  EXPECT_THAT([&] { application_->Selection()->Previous(kUnitWord, 1); },
              RaisesRuntimeError(host::kObjectMissing));
}

// In "Etxe zuria da. Bai.\r" sentence is [0,15), word [5,11), after [15,19) and before [0,5). The
// first replacement has the same length as the text it replaces, so no range moves.
TEST_F(RangeTest, WritingTextReplacesItAndOtherRangesFollow) {
  auto document = Open(u"Etxe zuria da. Bai.\r");
  auto sentence = document->Range(0, 15);
  auto word = document->Range(5, 11);  // "zuria "
  auto after = document->Range(15, 19);
  auto before = document->Range(0, 5);
  word->SetText(u"gorri ");
  EXPECT_EQ(word->Text(), u"gorri ");
  EXPECT_EQ(sentence->Text(), u"Etxe gorri da. ");
  EXPECT_EQ(after->Text(), u"Bai.");
  EXPECT_EQ(before->Text(), u"Etxe ");

  // Eighteen characters replace six, so word becomes [5,23), sentence grows by 12 to end at 27,
  // and after shifts to [27,31).
  word->SetText(u"urdina eta berdea ");
  EXPECT_EQ(word->Start(), 5);
  EXPECT_EQ(word->End(), 23);
  EXPECT_EQ(sentence->Text(), u"Etxe urdina eta berdea da. ");

  // The next edit cuts word's 18 characters down to 1, so each position after 23 moves back by 17.
  auto inside = document->Range(7, 9);
  word->SetText(u"x");
  EXPECT_EQ(inside->Start(), 5);  // a range inside the replaced text shrinks onto the new text
  EXPECT_EQ(inside->End(), 6);
  EXPECT_EQ(document->Content()->Text(), u"Etxe xda. Bai.\r");
}

// Content covers [0,4), the mark included. SetText writes only over [0,3), so content ends as "bi"
// at [0,2) without the mark, and InsertAfter then puts " hiru" at 2, which is still before the
// mark.
TEST_F(RangeTest, TheLastParagraphMarkIsNeverReplaced) {
  auto document = Open(u"bat\r");
  auto content = document->Content();
  content->SetText(u"bi");
  EXPECT_EQ(document->Content()->Text(), u"bi\r");
  EXPECT_EQ(content->Text(), u"bi");
  content->InsertAfter(u" hiru");
  EXPECT_EQ(document->Content()->Text(), u"bi hiru\r");
}

// In "etxe zuria\r" word is [0,5). Inserting five characters at 5 makes word [0,10), and both next
// and the insertion point, which start at 5, move by 5 to start at 10.
TEST_F(RangeTest, InsertAfterExtendsTheRange) {
  auto document = Open(u"etxe zuria\r");
  auto word = document->Range(0, 5);
  auto next = document->Range(5, 10);
  auto cursor = document->Range(5, 5);
  word->InsertAfter(u"casa ");
  EXPECT_EQ(word->Text(), u"etxe casa ");
  EXPECT_EQ(next->Text(), u"zuria");  // a range starting there moves after the new text
  EXPECT_EQ(cursor->Start(), 10);
  EXPECT_EQ(document->Content()->Text(), u"etxe casa zuria\r");
}

// In "bat dos\r", "bat " is [0,4), "dos" is [4,7) and the mark is at 7. The insertion point {4, 4}
// therefore takes the space at 3 (Basque), and InsertAfter on {4, 7} takes the "s" at 6 (Spanish).
TEST_F(RangeTest, NewTextTakesItsNeighboursLanguage) {
  struct Case {
    int32_t start;
    int32_t end;
    bool insert_after;
    int32_t expected;
  };
  // "bat " is Basque, "dos" Spanish.
  const Case cases[] = {
      {0, 4, false, kBasque},  // replacing takes the first replaced character's language
      {4, 7, false, kSpanish},
      {4, 4, false, kBasque},  // an insertion takes the character before it
      {0, 0, false, kBasque},  // at the start, the character after it
      {4, 7, true, kSpanish},  // InsertAfter: the range's last character
      {0, 4, true, kBasque},
  };
  // Each case reopens the document so that one case's edit never reaches the next. end_before is
  // kept because InsertAfter extends the range, which leaves the new text at [end_before,
  // end_before + 2).
  for (const Case& c : cases) {
    auto document = Open(u"bat dos\r");
    document->Range(4, 7)->SetLanguageID(kSpanish);
    auto range = document->Range(c.start, c.end);
    const int32_t end_before = range->End();
    if (c.insert_after) {
      range->InsertAfter(u"XY");
      EXPECT_EQ(document->Range(end_before, end_before + 2)->LanguageID(), c.expected);
    } else {
      range->SetText(u"XY");
      EXPECT_EQ(range->LanguageID(), c.expected) << c.start << "-" << c.end;
    }
  }
}

// [0,7) holds both languages, so LanguageID answers kLanguageUndefined, while [0,3) is all "bat"
// and answers Basque.
TEST_F(RangeTest, LanguageOfMixedTextIsUndefined) {
  auto document = Open(u"bat dos\r");
  document->Range(4, 7)->SetLanguageID(kSpanish);
  EXPECT_EQ(document->Range(0, 7)->LanguageID(), kLanguageUndefined);
  EXPECT_EQ(document->Range(4, 4)->LanguageID(), kSpanish);  // the character after
  EXPECT_EQ(document->Range(0, 3)->LanguageID(), kBasque);
}

// "bat bi hiru lau\r" has five words, and after the edit the text is "x\r", two characters long.
// The collection keeps its old spans but answers them inside the document: word 4, [12,15), comes
// out empty, and the mark's span [15,16) starts at 2.
TEST_F(RangeTest, ACollectionTakenBeforeAnEditStaysInsideTheDocument) {
  auto document = Open(u"bat bi hiru lau\r");
  auto words = document->Words();
  document->Content()->SetText(u"x");
  EXPECT_EQ(words->Item(4)->Text(), u"");
  EXPECT_EQ(words->Last()->Start(), 2);
}

// Replacing "bi" [4,6) with "bi eta hiru" gives "bat bi eta hiru. Hiru\r", which has seven words.
// Each new collection divides the current text, and position 5 falls in "bi " [4,7).
TEST_F(RangeTest, CollectionsFollowTheTextAfterAnEdit) {
  auto document = Open(u"bat bi. Hiru\r");
  EXPECT_EQ(document->Words()->Count(), 5);  // the division is taken before the edit
  document->Range(4, 6)->SetText(u"bi eta hiru");
  EXPECT_EQ(document->Words()->Count(), 7);
  EXPECT_EQ(document->Range(5, 5)->Words()->First()->Text(), u"bi ");
  EXPECT_EQ(document->Range(0, 3)->Next(kUnitSentence, 1)->Text(), u"Hiru\r");
  EXPECT_EQ(document->Sentences()->First()->Text(), u"bat bi eta hiru. ");
}

// A range keeps its own document even after another document is opened and becomes active; after
// Close, the range's Document() raises.
TEST_F(RangeTest, ARangeKnowsItsDocumentWhicheverIsActive) {
  auto first = Open(u"bat\r");
  auto word = first->Range(0, 3);
  auto second = Open(u"bi\r");
  ASSERT_EQ(application_->ActiveDocument(), second);
  EXPECT_EQ(word->Document(), first);
  EXPECT_EQ(word->Words()->First()->Document(), first);
  first->Close();
  EXPECT_THAT([&] { word->Document(); }, RaisesRuntimeError(host::kObjectGone));
}

// "bat bi\r" has 7 characters, so 100 clamps to 7 and -3 clamps to 0. From [0,5), SetStart(6)
// pushes the end to 6, and from [6,6), SetEnd(1) pulls the start to 1.
TEST_F(RangeTest, EndsAreClampedAndDoNotCross) {
  auto document = Open(u"bat bi\r");
  auto range = document->Range(2, 4);
  range->SetEnd(100);
  EXPECT_EQ(range->End(), 7);
  range->SetStart(-3);
  EXPECT_EQ(range->Start(), 0);
  range->SetEnd(5);
  range->SetStart(6);  // past the end: the end follows
  EXPECT_EQ(range->End(), 6);
  range->SetEnd(1);
  EXPECT_EQ(range->Start(), 1);
}

// After Close, every earlier range and collection, and the document itself, raises
// host::kObjectGone.
TEST_F(RangeTest, RangesOfAClosedDocumentRaise) {
  auto document = Open(u"bat bi\r");
  auto range = document->Range(0, 3);
  auto words = range->Words();
  document->Close();
  EXPECT_THAT([&] { range->Text(); }, RaisesRuntimeError(host::kObjectGone));
  EXPECT_THAT([&] { words->Count(); }, RaisesRuntimeError(host::kObjectGone));
  EXPECT_THAT([&] { document->Content(); }, RaisesRuntimeError(host::kObjectGone));
}

// No refused command may change the text, and the Content check after the loop confirms this. Once
// the flag is cleared, Select works and the selection covers "bat ".
TEST_F(RangeTest, CommandsAreRefusedWhileFindIsOpen) {
  auto document = Open(u"bat bi\r");
  auto range = document->Range(0, 4);
  auto selection = application_->Selection();
  application_->SetFindReplaceOpen(true);
  const std::function<void()> refused[] = {
      [&] { range->Select(); },           [&] { range->SetText(u"x"); },
      [&] { range->InsertAfter(u"x"); },  [&] { range->SetLanguageID(kSpanish); },
      [&] { selection->SetRange(1, 2); }, [&] { selection->SetStart(3); },
  };
  for (const auto& command : refused) {
    EXPECT_THAT(command, RaisesRuntimeError(host::kCommandNotAvailable));
  }
  EXPECT_EQ(range->Words()->Item(1)->Text(), u"bat ");  // reading still works
  EXPECT_EQ(document->Content()->Text(), u"bat bi\r");
  application_->SetFindReplaceOpen(false);
  range->Select();
  EXPECT_EQ(selection->Text(), u"bat ");
}

}  // namespace
}  // namespace platform::word
