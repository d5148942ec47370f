// Scenario tests of the lookup popup: documents of the in-memory word processor with the master
// template installed, cursor positions, and the popup trees that the build leaves. The lookup
// road is a fake with a small lexicon and dictionary; the aggregation and the entry markup are
// the add-in's own.
#include "addin/popup/lookup_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "addin/core/languages.h"
#include "addin/core/lemma_categories.h"
#include "addin/core/module_state.h"
#include "addin/core/notation.h"
#include "addin/popup/popup_controls.h"
#include "platform/errors/runtime_error.h"
#include "platform/msgbox/message_box.h"

namespace addin {
namespace {

using platform::Text;
using platform::commandbars::CommandBarControls;
using platform::commandbars::CommandBarPopup;
using platform::word::Application;

// Analysis lists as LemakLortu answers them, by candidate word; any other word gets its two
// EDL items only.
const std::map<Text, Text> kAnalyses = {
    {u"etxea", u"IZE/etxe,EDL/etxea,EDL/9etxea"},
    {u"lan", u"IZE/lan,EDL/lan,EDL/9lan"},
    {u"ordua", u"IZE/ordu,EDL/ordua,EDL/9ordua"},
    {u"lan-ordua", u"IZE/lan-ordu,EDL/lan-ordua,EDL/9lan-ordua"},
    {u"lan-lana", u"IZE/lan,EDL/lan-lana,EDL/9lan-lana"},
    {u"argia", u"IZE/argi,ADJ/argi,EDL/argia,EDL/9argia"},
    {u"joango", u"ADI/joan,EDL/joango,EDL/9joango"},
    {u"zera", u"IZE/zer,EDL/zera,EDL/9zera"},
    {u"harekin", u"IZE/hura,EDL/harekin,EDL/9harekin"},
    {u"etxe zuria", u"EDL/etxe zuria,EDL/9etxe zuria"},
    {u"Ñandúes", u"NC/8and'u,EDL/8and'ues,EDL/98and'ues"},
};

// Entry texts by lemma.
const std::map<Text, Text> kEntries = {
    // Two blocks that show something around one that shows nothing; items with inline marks,
    // an empty item and an item of only "<B>"; a second homograph; a dialect mark; a sense of
    // another category.
    {u"etxe",
     u"iz.<KAT>AEO-a<AEO>AMS-a<AMS>eo1<KM_EO1><KM_MS1><B>casa<B><K><K><B><K>lat<LAT><KM_EO2>"
     u"ms2 <I>x<I><KM_MS2><KM><KM>bi<KM_EO1><KM_MS1>hogar<K><LAT><KM_EO2><KM_MS2>"
     u"<A>iz. '(Ipar.)'<KAT>etxola<AEO><AMS><A>ad.<KAT>etxeratu<AEO><AMS>"
     u"<H>iz.<KAT>vivienda<AEO><AMS>"},
    {u"lan", u"iz.<KAT>trabajo<AEO><AMS>"},
    {u"ordu", u"iz.<KAT>hora<AEO><AMS>"},
    {u"lan-ordu", u"iz.<KAT>hora de trabajo<AEO><AMS>"},
    {u"argi", u"iz.<KAT>luz<AEO><AMS><A>izond.<KAT>claro<AEO><AMS><A>iz.<KAT>lámpara<AEO><AMS>"},
    {u"joan", u"iz.<KAT>ida<AEO><AMS>"},
    {u"zer", u"iz.<KAT><A>iz.<KAT>"},
    {u"hura", u"<KAT>aquel<AEO><AMS>"},
    {u"8and'u", u"s.<KAT>nandú<AEO><AMS>"},
};

// Fills a new dictionary with the pairs in the order given, tag as key and label as item.
platform::Dictionary table(std::initializer_list<std::pair<Text, Text>> entries) {
  platform::Dictionary map;
  for (const auto& [tag, label] : entries) map.Add(tag, label);
  return map;
}

// A lookup road over the fixed lexicon and entries above. Its public fields let a test switch the
// dictionary off, make chosen words fail, and read back the lemmatize calls.
class FakeRoad : public LookupRoad {
 public:
  bool dictionary_loaded() override { return loaded; }

  // The word and the current UnekoHizkuntza are recorded before anything can fail, so a failing
  // word shows up in `lemmatized` too.
  Text analysis_list(const Text& word) override {
    lemmatized.emplace_back(word, UnekoHizkuntza);
    if (failing.count(word) != 0) throw platform::RuntimeError(53, u"TrbZUZU06", u"File not found");
    const auto found = kAnalyses.find(word);
    if (found != kAnalyses.end()) return found->second;
    // An unlisted word is lowered, encoded and given only its two EDL items, which map to no
    // category label; "xyz" takes this path and ends with the no-translation button.
    const Text w = Kodetu(platform::to_lower(word));
    return u"EDL/" + w + u",EDL/9" + w;
  }

  // The table is chosen by the language current at aggregation time, so the 3082 scenario's NC
  // lemma gets the label "s.".
  platform::Dictionary lemma_categories(const Text& analysis_list) override {
    return aggregate_lemma_categories(analysis_list,
                                      EuskaraDa(UnekoHizkuntza) ? &basque_ : &spanish_);
  }

  Text entry_text(const Text& lemma) override {
    const auto found = kEntries.find(lemma);
    return found == kEntries.end() ? Text() : found->second;
  }

  bool loaded = true;
  std::set<Text> failing;                            // words whose lemmatizing fails
  std::vector<std::pair<Text, int32_t>> lemmatized;  // each word with UnekoHizkuntza then

 private:
  platform::Dictionary basque_ = table({{u"IZE", u"iz."}, {u"ADJ", u"izond."}, {u"ADI", u"ad."}});
  platform::Dictionary spanish_ = table({{u"NC", u"s."}, {u"V", u"v."}});
};

// One line a control, indented by its depth: kind, caption, then tag, FaceId and group start
// when set.
std::string dump(const CommandBarControls& controls, int depth = 0) {
  // Walks the controls in order and recurses into each popup two spaces deeper. A control that is
  // not temporary is reported but still dumped, so the tree comparison runs anyway.
  std::string lines;
  for (const auto& control : controls.Enumerate()) {
    if (!control->Temporary()) ADD_FAILURE() << "a control that is not temporary";
    const auto popup = control->AsPopup();
    lines += std::string(2 * depth, ' ') + (popup ? "popup \"" : "button \"") +
             platform::to_utf8(control->Caption()) + "\"";
    if (!control->Tag().empty()) lines += " tag=\"" + platform::to_utf8(control->Tag()) + "\"";
    if (control->FaceId() != 0) lines += " face=" + std::to_string(control->FaceId());
    if (control->BeginGroup()) lines += " group";
    lines += "\n";
    if (popup) lines += dump(*popup->Controls(), depth + 1);
  }
  return lines;
}

// The tree of "lan" on its own: one submenu for its single iz. sense, whose only button begins the
// sense's group.
constexpr char kLanTree[] =
    "popup \"lan (iz.)\" tag=\"iz./lan\" group\n"
    "  button \"trabajo\" group\n";
// The popup-level button that stands alone when nothing applies, with FaceId 463 and the start of
// a group.
constexpr char kNoTranslation[] = "button \"Ez du itzulpena aurkitu\" face=463 group\n";

class LookupPopupTest : public ::testing::Test {
 protected:
  // UnekoHizkuntza is module state, so it is reset here to keep one test's language from leaking
  // into the next.
  void SetUp() override {
    word_ = Application::Create();
    word_->AddIns()->Add(u"" ZZ_MASTER_TEMPLATE, true);
    popup_ = std::make_unique<LookupPopup>(*word_, road_);
    UnekoHizkuntza = 0;
  }

  // Opens a document of `text` in `language` with the selection [start, end).
  void open(const Text& text, int32_t language, int32_t start, int32_t end) {
    word_->Documents()->Add(text, language);
    word_->Selection()->SetRange(start, end);
  }

  // Looked up again on every call, so each comparison is made against the popup the bar holds at
  // that moment.
  std::shared_ptr<CommandBarPopup> bar_popup() {
    return find_target_popup(*word_, Text(ProduktuIzenburua));
  }
  std::shared_ptr<CommandBarPopup> menu_popup() {
    return find_target_popup(*word_, Text(kMenuBarName));
  }

  std::shared_ptr<Application> word_;
  FakeRoad road_;
  std::unique_ptr<LookupPopup> popup_;
};

// The etxe scenario shows the field rules together: AEO and AMS unindented, items at six spaces
// with the empty and mark-only items shown, the KM_MS2 field keeping its <I> marks, and one
// separator across the empty middle block. It also shows the homograph sense as a new group in the
// same submenu, "(Ipar.)" giving a submenu of its own, and the ad. sense left out.
TEST_F(LookupPopupTest, BuildsTheLemmaSubmenusOfTheWordAtTheCursor) {
  struct Scenario {
    const char* name;
    Text text;
    int32_t language;
    int32_t start, end;
    std::string tree;
  } scenarios[] = {
      {"fields, items, separators, homographs and a dialect mark", u"etxea da", 1069, 1, 1,
       "popup \"etxe (iz.)\" tag=\"iz./etxe\" group\n"
       "  button \"AEO-a\" group\n"
       "  button \"AMS-a\"\n"
       "  button \"   eo1\"\n"
       "  button \"      casa\"\n"
       "  button \"      \"\n"
       "  button \"      \"\n"
       "  button \"   lat\"\n"
       "  button \"   ms2 <I>x<I>\"\n"
       "  button \"   ------------------------\"\n"
       "  button \"   bi\"\n"
       "  button \"      hogar\"\n"
       "  button \"vivienda\" group\n"
       "popup \"etxe (iz. 'Ipar.')\" tag=\"iz. 'Ipar.'/etxe\"\n"
       "  button \"etxola\" group\n"},
      {"forward compound: the compound's lemmas in a group of their own", u"lan-ordua da", 1069, 1,
       1,
       "popup \"lan (iz.)\" tag=\"iz./lan\" group\n"
       "  button \"trabajo\" group\n"
       "popup \"lan-ordu (iz.)\" tag=\"iz./lan-ordu\" group\n"
       "  button \"hora de trabajo\" group\n"},
      {"backward compound", u"lan-ordua da", 1069, 6, 6,
       "popup \"ordu (iz.)\" tag=\"iz./ordu\" group\n"
       "  button \"hora\" group\n"
       "popup \"lan-ordu (iz.)\" tag=\"iz./lan-ordu\" group\n"
       "  button \"hora de trabajo\" group\n"},
      {"the compound finds the submenu of the word again", u"lan-lana", 1069, 1, 1,
       "popup \"lan (iz.)\" tag=\"iz./lan\" group\n"
       "  button \"trabajo\" group\n"
       "  button \"trabajo\" group\n"},
      {"a hyphen followed by a space", u"lan- ordua", 1069, 1, 1, kLanTree},
      {"the cursor before a paragraph mark", u"bai lan\rordua", 1069, 7, 7, kLanTree},
      {"two sense labels give two submenus in entry order", u"argia", 1069, 0, 0,
       "popup \"argi (iz.)\" tag=\"iz./argi\" group\n"
       "  button \"luz\" group\n"
       "  button \"lámpara\" group\n"
       "popup \"argi (izond.)\" tag=\"izond./argi\"\n"
       "  button \"claro\" group\n"},
      {"no applicable sense", u"joango", 1069, 0, 0, kNoTranslation},
      {"a word without lemmas or entries", u"xyz", 1069, 0, 0, kNoTranslation},
      {"empty sense texts: the submenu's own no-translation button", u"zera", 1069, 0, 0,
       "popup \"zer (iz.)\" tag=\"iz./zer\" group\n"
       "  button \"Ez du itzulpena aurkitu\" face=463\n"},
      {"an empty sense label", u"harekin", 1069, 0, 0,
       "popup \"hura \" tag=\"/hura\" group\n"
       "  button \"aquel\" group\n"},
      {"a Spanish word, its lemma decoded", u"Ñandúes", 3082, 0, 0,
       "popup \"ñandú (s.)\" tag=\"s./8and'u\" group\n"
       "  button \"nandú\" group\n"},
      {"a selection of several words is one candidate", u"lan etxe zuria", 1069, 4, 14,
       kNoTranslation},
  };
  // All scenarios share one fixture, so each build must replace the previous scenario's tree; only
  // the lemmatize log is cleared between them.
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    open(s.text, s.language, s.start, s.end);
    road_.lemmatized.clear();
    const auto built = popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua));
    EXPECT_EQ(built, bar_popup());
    EXPECT_EQ(word_->CommandBars()->FocusedControl(), bar_popup());
    EXPECT_EQ(dump(*bar_popup()->Controls()), s.tree);
    // Every lemmatize call in a scenario already sees the selection's language, so the language is
    // set before the candidates are analysed.
    EXPECT_EQ(UnekoHizkuntza, s.language);
    for (const auto& [word, language] : road_.lemmatized) EXPECT_EQ(language, s.language);
  }
}

// Across two builds the road sees the cursor word lan, then its forward compound lan-ordua, then
// the second build's whole selection as a single candidate.
TEST_F(LookupPopupTest, LemmatizesTheCandidatesInOrder) {
  open(u"lan-ordua. etxe zuria", 1069, 1, 1);
  popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua));
  word_->Selection()->SetRange(11, 21);
  popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua));
  using Call = std::pair<Text, int32_t>;
  EXPECT_EQ(road_.lemmatized,
            (std::vector<Call>{{u"lan", 1069}, {u"lan-ordua", 1069}, {u"etxe zuria", 1069}}));
}

// The paragraph mark at 7 is French, while lan is Basque. The word before the mark is selected
// first (4 to 7), and the language comes from that selection, so 1069 is used and not 1036.
TEST_F(LookupPopupTest, TakesTheLanguageOfTheWordSelectedBeforeAParagraphMark) {
  open(u"bai lan\rordua", 1069, 7, 7);
  word_->ActiveDocument()->Range(7, 8)->SetLanguageID(1036);
  popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua));
  EXPECT_EQ(word_->Selection()->Start(), 4);
  EXPECT_EQ(word_->Selection()->End(), 7);
  EXPECT_EQ(UnekoHizkuntza, 1069);
  EXPECT_EQ(road_.lemmatized, (std::vector<std::pair<Text, int32_t>>{{u"lan", 1069}}));
}

// The keys follow the submenu order. The iz. item joins luz and lámpara with <A>, without their
// labels, even though the izond. sense stands between them in the entry.
TEST_F(LookupPopupTest, KeepsTheSenseTextsOfEachSubmenuByTag) {
  open(u"argia", 1069, 0, 0);
  popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua));
  EXPECT_EQ(KontsultaAdierak.Keys(), (std::vector<Text>{u"iz./argi", u"izond./argi"}));
  EXPECT_EQ(KontsultaAdierak.Item(u"iz./argi"), u"luz<AEO><AMS><A>lámpara<AEO><AMS>");
  EXPECT_EQ(KontsultaAdierak.Item(u"izond./argi"), u"claro<AEO><AMS>");
}

// The cursor moves into the French word, so the earlier contents give way to a single button
// naming that language. Nothing is lemmatized, yet UnekoHizkuntza still takes 1036.
TEST_F(LookupPopupTest, ReplacesThePreviousContentsWithTheLanguageButton) {
  open(u"etxea bonjour", 1069, 1, 1);
  word_->ActiveDocument()->Range(6, 13)->SetLanguageID(1036);
  popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua));
  ASSERT_NE(bar_popup()->Controls()->Count(), 0);
  word_->Selection()->SetRange(8, 8);
  road_.lemmatized.clear();
  EXPECT_EQ(popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua)), bar_popup());
  EXPECT_EQ(dump(*bar_popup()->Controls()),
            "button \"French (France) da uneko hizkuntza\" face=463 group\n");
  EXPECT_EQ(UnekoHizkuntza, 1036);
  EXPECT_TRUE(road_.lemmatized.empty());
}

// The road is never asked to lemmatize and UnekoHizkuntza keeps the 0 set just before, so the
// loaded check comes ahead of reading the language.
TEST_F(LookupPopupTest, ShowsOnlyTheNotLoadedButtonWhileTheDictionaryIsNotLoaded) {
  open(u"etxea", 1069, 0, 0);
  popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua));
  road_.loaded = false;
  road_.lemmatized.clear();
  UnekoHizkuntza = 0;
  EXPECT_EQ(popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua)), bar_popup());
  EXPECT_EQ(dump(*bar_popup()->Controls()),
            "button \"Trobisk Hiztegia ez dago kargatua\" face=1019\n");
  EXPECT_TRUE(road_.lemmatized.empty());
  EXPECT_EQ(UnekoHizkuntza, 0);
}

TEST_F(LookupPopupTest, AFailureBeforeTheFirstAnalysesLeavesOnlyTheNoTranslationButton) {
  struct Case {
    const char* name;
    Text text;
    int32_t start, end;
    std::set<Text> failing;
  } cases[] = {
      {"an empty first paragraph", u"\retxea", 0, 0, {}},
      {"the first candidate cannot be lemmatized", u"etxea", 0, 0, {u"etxea"}},
      {"a selection in two languages has no language object", u"etxea casa", 0, 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.text, 1069, c.start, c.end);
    // Spanish from 6 to 10 makes the third case's selection span two languages.
    word_->ActiveDocument()->Range(6, 10)->SetLanguageID(3082);
    road_.failing = c.failing;
    // The extra button and the focus on the bar's second control let each case show that the old
    // contents go and that a failed build does not take the focus.
    bar_popup()->Controls()->Add(platform::commandbars::kControlButton, true);
    word_->CommandBars()->Item(Text(ProduktuIzenburua))->Controls()->Item(2)->SetFocus();
    EXPECT_EQ(popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua)), nullptr);
    EXPECT_EQ(dump(*bar_popup()->Controls()), kNoTranslation);
    EXPECT_NE(word_->CommandBars()->FocusedControl(), bar_popup());
  }
}

// lan-ordua fails only after lan's analyses are in, so its failure is passed over and the build
// returns normally with lan's tree.
TEST_F(LookupPopupTest, AFailureOfTheSecondCandidateLeavesItWithoutAnalyses) {
  open(u"lan-ordua", 1069, 1, 1);
  road_.failing = {u"lan-ordua"};
  EXPECT_EQ(popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua)), bar_popup());
  EXPECT_EQ(dump(*bar_popup()->Controls()), kLanTree);
}

// After retagging, find_target_popup has nothing to find. The error leaves
// CreateAddInCommandBarButtonPopup, while the entry point swallows it.
TEST_F(LookupPopupTest, AMissingTargetPopupReachesTheCaller) {
  open(u"etxea", 1069, 0, 0);
  bar_popup()->SetTag(u"Besterik");
  EXPECT_THROW(popup_->CreateAddInCommandBarButtonPopup(Text(ProduktuIzenburua)),
               platform::RuntimeError);
  popup_->Kontsulta_Eguneratu_ZUZU();  // ends silently
}

// The menu entry point fills only the menu's popup. The selection 0 to 3 then gives the bar the
// same candidate lan, so both trees match.
TEST_F(LookupPopupTest, EachEntryPointRefreshesItsOwnPopup) {
  open(u"lan", 1069, 0, 0);
  popup_->Menuko_Kontsulta_Eguneratu_ZUZU();
  EXPECT_EQ(dump(*menu_popup()->Controls()), kLanTree);
  EXPECT_EQ(bar_popup()->Controls()->Count(), 0);
  word_->Selection()->SetRange(0, 3);
  popup_->Kontsulta_Eguneratu_ZUZU();
  EXPECT_EQ(dump(*bar_popup()->Controls()), dump(*menu_popup()->Controls()));
  EXPECT_EQ(word_->CustomizationContext(), word_->ActiveDocument());
}

// Under version 9.0 each entry point shows the box once and builds nothing. Under 10.0 the same
// message builds the bar's lan submenu without another box.
TEST_F(LookupPopupTest, AnEmailMessageOutsideVersionTenHasNoLookup) {
  platform::RecordedMessageBoxes boxes;
  open(u"lan", 1069, 0, 0);
  word_->ActiveDocument()->SetKind(platform::word::kDocumentEmail);
  word_->SetVersion(u"9.0");
  popup_->Kontsulta_Eguneratu_ZUZU();
  popup_->Menuko_Kontsulta_Eguneratu_ZUZU();
  const platform::MessageBox expected{
      .text =
          u"Bertsio honetarako 'Kontsulta ZA/NO' funtzioa ez dago erabilgarri. Kontsultak "
          u"egin ahal izateko, 'Informazio gehiago' ataleko kontsulta-sistema erabil "
          u"dezakezu.\r\rLa función 'Kontsulta ZA/NO' no está disponible para esta versión. "
          u"Si desea realizar alguna consulta, puede hacerla en el apartado 'Informazio "
          u"gehiago'",
      .caption = u"Trobisk ZA/NO Hiztegia"};
  EXPECT_EQ(boxes.boxes(), (std::vector<platform::MessageBox>{expected, expected}));
  EXPECT_EQ(bar_popup()->Controls()->Count() + menu_popup()->Controls()->Count(), 0);
  EXPECT_TRUE(road_.lemmatized.empty());

  word_->SetVersion(u"10.0");
  popup_->Kontsulta_Eguneratu_ZUZU();
  EXPECT_EQ(boxes.boxes().size(), 2u);
  EXPECT_EQ(bar_popup()->Controls()->Count(), 1);
}

// With no document open, neither entry point removes the existing button, shows a box or
// lemmatizes.
TEST_F(LookupPopupTest, WithNoDocumentOpenTheEntryPointsDoNothing) {
  platform::RecordedMessageBoxes boxes;
  word_->SetVersion(u"9.0");
  auto old = bar_popup()->Controls()->Add(platform::commandbars::kControlButton, true);
  popup_->Kontsulta_Eguneratu_ZUZU();
  popup_->Menuko_Kontsulta_Eguneratu_ZUZU();
  EXPECT_FALSE(old->IsDeleted());
  EXPECT_EQ(bar_popup()->Controls()->Count(), 1);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(road_.lemmatized.empty());
}

// argia gives two submenus in each popup. A third level is added under the bar's first submenu to
// show that removal reaches every depth, while the menu's twin keeps its two submenus.
TEST_F(LookupPopupTest, ClosingADocumentEmptiesOnlyTheBarsPopup) {
  open(u"argia", 1069, 0, 0);
  popup_->Kontsulta_Eguneratu_ZUZU();
  popup_->Menuko_Kontsulta_Eguneratu_ZUZU();
  // A third level under a submenu goes too.
  auto submenu = bar_popup()->Controls()->Item(1)->AsPopup();
  auto third = submenu->Controls()->Add(platform::commandbars::kControlPopup, true)->AsPopup();
  auto innermost = third->Controls()->Add(platform::commandbars::kControlButton, true);
  RemoveAddInCommandBarButtonPopup(*word_);
  EXPECT_EQ(bar_popup()->Controls()->Count(), 0);
  EXPECT_TRUE(innermost->IsDeleted());
  EXPECT_EQ(menu_popup()->Controls()->Count(), 2);

  // With the bar deleted, finding the popup fails; the passing-over phase skips that step, so the
  // call returns normally.
  word_->CommandBars()->Delete(Text(ProduktuIzenburua));
  RemoveAddInCommandBarButtonPopup(*word_);  // every failing step skipped
}

}  // namespace
}  // namespace addin
