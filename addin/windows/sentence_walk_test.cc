// Tests of the sentence tab's walk on documents in memory, with a window that keeps the
// sentence box as text with one highlight flag per character.
#include "addin/windows/sentence_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/core/module_state.h"
#include "platform/msgbox/message_box.h"
#include "platform/word/application.h"

namespace addin {
namespace {

using platform::Text;

constexpr int32_t kBasque = 1069;
constexpr int32_t kSpanish = 1034;

class FakeWindow : public SentenceWindow {
 public:
  std::shared_ptr<platform::word::Range>& hitza() override { return hitza_; }
  std::shared_ptr<platform::word::Range>& Esaldia() override { return esaldia_; }
  Text& HitzarenTestua() override { return word_text_; }

  void set_sentence_text(const Text& text) override {
    box = text;
    highlighted.assign(text.size(), false);
  }
  void format_span(int32_t start, int32_t length, bool on) override {
    for (int32_t i = start; i < start + length && i < static_cast<int32_t>(box.size()); ++i) {
      highlighted[i] = on;
    }
  }
  void replace_span(int32_t start, int32_t length, const Text& text) override {
    box.replace(start, length, text);
    highlighted.erase(highlighted.begin() + start, highlighted.begin() + start + length);
    highlighted.insert(highlighted.begin() + start, text.size(), false);
  }
  void HitzaBilatu() override { lookups.push_back({word_text_, UnekoHizkuntza}); }
  void EmaitzakGarbitu() override { ++clears; }
  void KontsultaGarbitu() override { ++consult_clears; }
  void disable_put_into_text() override {}
  void focus_close_button() override { ++close_focus; }
  void handle_error(const platform::RuntimeError& error) override {
    errors.push_back(error.number());
  }

  // The highlighted part of the box, "" for none.
  Text highlight() const {
    Text out;
    for (size_t i = 0; i < box.size(); ++i) {
      if (highlighted[i]) out += box[i];
    }
    return out;
  }

  struct Lookup {
    Text word;
    int32_t language;
    bool operator==(const Lookup&) const = default;
  };
  Text box;
  std::vector<bool> highlighted;
  std::vector<Lookup> lookups;
  int clears = 0;
  int consult_clears = 0;
  int close_focus = 0;
  std::vector<int32_t> errors;

 private:
  std::shared_ptr<platform::word::Range> hitza_;
  std::shared_ptr<platform::word::Range> esaldia_;
  Text word_text_;
};

class SentenceWalkTest : public ::testing::Test {
 protected:
  // Opens `text` with the cursor at `position` and loads the sentence tab from it.
  std::shared_ptr<platform::word::Document> Load(const Text& text, int32_t position,
                                                 int32_t language = kBasque) {
    auto document = word_->Documents()->Add(text, language);
    word_->Selection()->SetRange(position, position);
    walk_.EsaldiaKargatu(word_);
    return document;
  }
  Text LastLookup() const {
    return window_.lookups.empty() ? u"(none)" : window_.lookups.back().word;
  }
  Text Selected() const { return word_->Selection()->Text(); }

  std::shared_ptr<platform::word::Application> word_ = platform::word::Application::Create();
  FakeWindow window_;
  SentenceWalk walk_{window_};
};

TEST_F(SentenceWalkTest, LoadingRunsTheGateOnlyOnAWord) {
  struct Case {
    Text text;
    int32_t position;
    Text highlight;  // "" for none
    Text looked_up;  // "(none)" for no lookup
    int clears;
  } cases[] = {
      {u"Etxe zuria.", 5, u"zuria", u"zuria", 0},
      {u"Etxe  Zuria da.", 0, u"Etxe  ", u"etxe", 0},  // trailing spaces highlighted, lower case
      {u"bat,bi", 3, u"", u"(none)", 1},               // a one-character mark: results emptied
      {u"ñ", 0, u"", u"(none)", 1},                    // a lone "ñ" is no word
      {u"a bat", 0, u"a ", u"a", 0},                   // one ASCII letter is a word
      {u"- bat", 0, u"- ", u"-", 0},                   // a non-word at position 0 passes
  };
  for (const Case& c : cases) {
    window_ = FakeWindow();
    Load(c.text, c.position);
    EXPECT_EQ(window_.highlight(), c.highlight) << platform::to_utf8(c.text);
    EXPECT_EQ(LastLookup(), c.looked_up) << platform::to_utf8(c.text);
    EXPECT_EQ(window_.clears, c.clears) << platform::to_utf8(c.text);
  }
}

TEST_F(SentenceWalkTest, ASkippedMarkGoesBackBeforeTheFirstMove) {
  Load(u"bat ñ bi", 4);  // "ñ " goes to the gate, which skips it
  EXPECT_EQ(window_.highlight(), u"bat ");
  EXPECT_EQ(Selected(), u"bat ");
}

TEST_F(SentenceWalkTest, MovesCrossSentencesBothWays) {
  Load(u"Bat bi. Hiru lau.", 4);
  ASSERT_EQ(window_.highlight(), u"bi");
  walk_.HurrengoHitzaHautatu();  // skips ". " into the next sentence
  EXPECT_EQ(window_.box, u"Hiru lau.\r");
  EXPECT_EQ(window_.highlight(), u"Hiru ");
  EXPECT_EQ(Selected(), u"Hiru ");
  walk_.AurrekoHitzaHautatu();  // back into the previous sentence, over its full stop
  EXPECT_EQ(window_.box, u"Bat bi. ");
  EXPECT_EQ(window_.highlight(), u"bi");
  walk_.HurrengoEsaldiaHautatu();
  EXPECT_EQ(window_.highlight(), u"Hiru ");
  walk_.AurrekoEsaldiaHautatu();  // lands on ". " and skips back to the last word
  EXPECT_EQ(window_.highlight(), u"bi");
  EXPECT_FALSE(walk_.AurreraZihoan());
}

TEST_F(SentenceWalkTest, TheDocumentsEndsTurnTheDirection) {
  Load(u"Bat bi. Hiru lau.", 13);
  ASSERT_EQ(window_.highlight(), u"lau");
  walk_.HurrengoHitzaHautatu();  // the full stop, the paragraph mark, then back
  EXPECT_EQ(window_.highlight(), u"lau");
  EXPECT_FALSE(walk_.AurreraZihoan());
  walk_.AurrekoHitzaHautatu();
  walk_.HurrengoEsaldiaHautatu();  // no next sentence: stays and turns backward
  EXPECT_EQ(window_.box, u"Hiru lau.\r");
  EXPECT_EQ(window_.highlight(), u"Hiru ");  // the gate passes the word in place
  EXPECT_FALSE(walk_.AurreraZihoan());

  Load(u"Bat bi. Hiru.", 0);
  walk_.AurrekoEsaldiaHautatu();  // the first sentence: stays and turns forward
  EXPECT_TRUE(walk_.AurreraZihoan());
  EXPECT_EQ(window_.highlight(), u"Bat ");
}

TEST_F(SentenceWalkTest, SkippedWordsSetTheLanguage) {
  auto document = Load(u"Bat bi, hiru.", 4);
  document->Range(6, 8)->SetLanguageID(3082);  // ", " in Spanish
  document->Range(8, 12)->SetLanguageID(kSpanish);
  walk_.HurrengoHitzaHautatu();
  ASSERT_EQ(window_.lookups.size(), 2u);
  EXPECT_EQ(window_.lookups.back(), (FakeWindow::Lookup{u"hiru", kSpanish}));
}

// The last sentence holds no word: a next-sentence move measured against the longer active
// document would find no next sentence, start the last sentence over, and skip for ever.
TEST_F(SentenceWalkTest, MovesWorkOnTheSentencesDocumentWhenAnotherIsActive) {
  auto own = Load(u"Bat. ; ; ", 0);
  word_->Documents()->Add(u"Hau beste dokumentu luzeago bat da, eta ez du amaierarik.", kBasque);
  walk_.HurrengoHitzaHautatu();  // over ". ", "; " and "; " to its own end, then back
  EXPECT_EQ(window_.box, u"Bat. ");
  EXPECT_EQ(window_.highlight(), u"Bat");
  EXPECT_FALSE(walk_.AurreraZihoan());
  EXPECT_EQ(own->ActiveWindow()->Selection()->Text(), u"Bat");
  EXPECT_EQ(Selected(), u"H");  // the active document's selection stays
}

// A long run of marks is skipped one word at a time in a loop: the walk ends, whichever way it
// goes, and a recursive skip would overflow the stack long before the end.
TEST_F(SentenceWalkTest, SkippingAHundredThousandMarksEnds) {
  constexpr int kMarks = 100000;
  for (const Text& mark : {Text(u","), Text(u". ")}) {
    Text text = u"Bat ";
    for (int i = 0; i < kMarks; ++i) text += mark;
    text += u"bi";
    window_ = FakeWindow();
    Load(text, 0);
    ASSERT_EQ(window_.highlight(), u"Bat ");
    walk_.HurrengoHitzaHautatu();
    EXPECT_EQ(LastLookup(), u"bi") << mark.size();

    Load(text, static_cast<int32_t>(text.size()) - 2);
    ASSERT_EQ(window_.highlight(), u"bi");
    walk_.AurrekoHitzaHautatu();
    EXPECT_EQ(LastLookup(), u"bat") << mark.size();
    EXPECT_EQ(window_.highlight(), u"Bat ");
  }
}

TEST_F(SentenceWalkTest, DoubleClickTakesTheSecondSelectionChange) {
  Load(u"Etxe zuria da.", 0);
  const size_t lookups = window_.lookups.size();
  walk_.rtxtHitzaEtaIngurunea_DblClick();
  EXPECT_EQ(window_.highlight(), u"");
  walk_.rtxtHitzaEtaIngurunea_SelChange(6, 0);  // the caret moves: ignored
  EXPECT_EQ(window_.lookups.size(), lookups);
  walk_.rtxtHitzaEtaIngurunea_SelChange(5, 6);  // the word is selected: taken
  EXPECT_EQ(window_.highlight(), u"zuria ");
  EXPECT_EQ(LastLookup(), u"zuria");
  EXPECT_EQ(Selected(), u"Etxe ");              // the document's selection does not move
  walk_.rtxtHitzaEtaIngurunea_SelChange(0, 0);  // disarmed
  EXPECT_EQ(window_.lookups.size(), lookups + 1);
}

TEST_F(SentenceWalkTest, PutIntoTextOnTheSentenceTab) {
  struct Case {
    Text text;
    int32_t position;
    int32_t language;
    Text line;
    Text document;  // afterwards, without the last paragraph mark
    int32_t new_language;
    Text looked_up;
  } cases[] = {
      {u"Etxe  zuria.", 0, kBasque, u"casa", u"casa zuria.", kSpanish, u"casa"},
      {u"etxe, zuria", 0, kBasque, u"   casa", u"   casa, zuria", kSpanish, u"   casa"},
      {u"la casa", 3, 3082, u"etxe", u"la etxe", kBasque, u"etxe"},
      {u"etxe zuria", 0, kBasque, u"   [x] casa ] y", u"casa zuria", kSpanish, u"casa"},
  };
  for (const Case& c : cases) {
    window_ = FakeWindow();
    auto document = Load(c.text, c.position, c.language);
    walk_.OrdainaTesturaEraman(c.line, true);
    const Text content = document->Content()->Text();
    EXPECT_EQ(content.substr(0, content.size() - 1), c.document) << platform::to_utf8(c.text);
    EXPECT_EQ(window_.hitza()->LanguageID(), c.new_language) << platform::to_utf8(c.text);
    EXPECT_EQ(window_.box, window_.Esaldia()->Text()) << platform::to_utf8(c.text);
    EXPECT_EQ(LastLookup(), platform::to_lower(platform::Text(c.looked_up)));
    EXPECT_EQ(window_.close_focus, 1);
  }
}

TEST_F(SentenceWalkTest, PutIntoTextOnTheConsultTabInsertsAfterTheWord) {
  auto document = Load(u"etxe zuria", 0);
  walk_.OrdainaTesturaEraman(u"casa", false);
  EXPECT_EQ(document->Content()->Text(), u"etxe casa zuria\r");
  EXPECT_EQ(document->Range(5, 10)->LanguageID(), kBasque);
  EXPECT_EQ(window_.consult_clears, 1);
}

// No line, or a line that gives nothing but spaces to put, would delete the word.
TEST_F(SentenceWalkTest, WithNoTextToPutNothingIsPut) {
  const std::optional<Text> lines[] = {
      std::nullopt,
      u"casa [fig.]",  // nothing after the first "]"
      u"[1]   ]",
      u"      ",  // an empty item's line
      u"",
  };
  auto document = Load(u"etxe zuria", 0);
  for (const std::optional<Text>& line : lines) {
    walk_.OrdainaTesturaEraman(line, true);
    walk_.OrdainaTesturaEraman(line, false);
    EXPECT_EQ(document->Content()->Text(), u"etxe zuria\r")
        << platform::to_utf8(line.value_or(u"(none)"));
  }
  EXPECT_EQ(window_.consult_clears, 0);
  EXPECT_EQ(window_.close_focus, 0);
}

TEST_F(SentenceWalkTest, NoDocumentShowsTheBox) {
  platform::RecordedMessageBoxes boxes;
  walk_.EsaldiaKargatu(word_);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, kOpenDocumentMessage);
  EXPECT_TRUE(window_.errors.empty());
}

TEST_F(SentenceWalkTest, ErrorsOfTheGateGoToThePolicy) {
  auto document = Load(u"Bat bi.", 0);
  document->Close();
  walk_.HurrengoHitzaHautatu();
  EXPECT_FALSE(window_.errors.empty());
}

TEST(TranslationOfLineTest, TakesTheTextBetweenBrackets) {
  struct Case {
    const char16_t* line;
    const char16_t* expected;
  } cases[] = {
      {u"   casa", u"   casa"},   // no "]": the whole line, leading spaces included
      {u"[1]  casa  ", u"casa"},  // after the first "]" to the end, trimmed
      {u"a] b ]c] d", u"b"},      // up to the next "]"
      {u"]", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(translation_of_line(c.line), c.expected);
}

}  // namespace
}  // namespace addin
