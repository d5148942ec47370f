// Scenarios of the lookup popup, run through the command line's script mode on a fixture
// add-in folder with the real libraries and a small dictionary, word lists and category tables
// (scenarios/). Each case opens a document, places the cursor or a selection, refreshes a
// popup and expects exactly what that step prints: message boxes, then the popup tree.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/scenario_host.h"

namespace host {
namespace {

// One case of the parameterized test. The script is `steps` followed by "refresh " plus `refresh`,
// and `printed` is compared with what printed_by cuts out for that refresh line.
struct PopupScenario {
  const char* name;
  std::string steps;  // the script before the refresh
  std::string refresh;
  std::string printed;                     // what the refresh step prints after its own line
  // Defaults to empty. DictionaryNotLoaded leaves out two fixture files and expects the button
  // with faceid 1019 instead of any sense popups.
  std::vector<std::string> left_out = {};  // files of the fixture folder missing in this case

  // Lets gtest print a failing case by its name rather than as the bytes of the struct.
  friend void PrintTo(const PopupScenario& scenario, std::ostream* out) { *out << scenario.name; }
};

// The bar's first line with the focus mark. kUnfocusedBar, and the inline lines of TheMenusPopup
// and NoDocumentOpen, cover the trees where that line reads otherwise.
constexpr char kBar[] = "popup \"Kontsulta ZA/N&O\" tag \"Kontsulta\" focus\n";
constexpr char kUnfocusedBar[] = "popup \"Kontsulta ZA/N&O\" tag \"Kontsulta\"\n";
// Its two-space indent puts the button at depth 1, directly under the bar popup.
constexpr char kNoTranslation[] = "  button \"Ez du itzulpena aurkitu\" faceid 463 group\n";
// A depth-1 sense popup and its depth-2 translation button, shared by several cases whose cursor
// lands in "lan".
constexpr char kLanTree[] =
    "  popup \"lan (iz.)\" tag \"iz./lan\" group\n"
    "    button \"trabajo\" group\n";
// The message box expected ahead of the tree in EmailMessageInVersionNine. In that case the tree's
// first line carries no focus mark.
constexpr char kEmailMessage[] =
    "[Trobisk ZA/NO Hiztegia] <OK>\n"
    "Bertsio honetarako 'Kontsulta ZA/NO' funtzioa ez dago erabilgarri. Kontsultak egin ahal "
    "izateko, 'Informazio gehiago' ataleko kontsulta-sistema erabil dezakezu.\n\n"
    "La función 'Kontsulta ZA/NO' no está disponible para esta versión. Si desea realizar "
    "alguna consulta, puede hacerla en el apartado 'Informazio gehiago'\n";

// Each name becomes both the test name and the "popup_" run folder, so names must differ and hold
// only letters and digits. Cursor N sits before character N. In "lan-ordua da", 1 falls in "lan"
// and 6 in "ordua". In "lan etxe zuria da", select 4 14 covers characters 4 to 13, "etxe zuria".
// In "etxea bonjour", span 6 13 is "bonjour" and cursor 8 lies inside it.
const PopupScenario kPopupScenarios[] = {
    {"FieldsItemsSeparatorsHomographsAndADialectMark", "open \"etxea da\"\ncursor 1\n", "bar",
     std::string(kBar) + "  popup \"etxe (iz.)\" tag \"iz./etxe\" group\n"
                         "    button \"AEO-a\" group\n"
                         "    button \"AMS-a\"\n"
                         "    button \"   eo1\"\n"
                         "    button \"      casa\"\n"
                         "    button \"      \"\n"
                         "    button \"      \"\n"
                         "    button \"   lat\"\n"
                         "    button \"   ms2 <I>x<I>\"\n"
                         "    button \"   ------------------------\"\n"
                         "    button \"   bi\"\n"
                         "    button \"      hogar\"\n"
                         "    button \"vivienda\" group\n"
                         "  popup \"etxe (iz. 'Ipar.')\" tag \"iz. 'Ipar.'/etxe\"\n"
                         "    button \"etxola\" group\n"},
    {"ForwardCompound", "open \"lan-ordua da\"\ncursor 1\n", "bar",
     std::string(kBar) + kLanTree +
         "  popup \"lan-ordu (iz.)\" tag \"iz./lan-ordu\" group\n"
         "    button \"hora de trabajo\" group\n"},
    {"BackwardCompound", "open \"lan-ordua da\"\ncursor 6\n", "bar",
     std::string(kBar) + "  popup \"ordu (iz.)\" tag \"iz./ordu\" group\n"
                         "    button \"hora\" group\n"
                         "  popup \"lan-ordu (iz.)\" tag \"iz./lan-ordu\" group\n"
                         "    button \"hora de trabajo\" group\n"},
    {"MiddleWordOfADoubleCompoundTakesThePrecedingWord", "open \"lan-ordu-saria\"\ncursor 5\n",
     "bar",
     std::string(kBar) + "  popup \"ordu (iz.)\" tag \"iz./ordu\" group\n"
                         "    button \"hora\" group\n"
                         "  popup \"lan-ordu (iz.)\" tag \"iz./lan-ordu\" group\n"
                         "    button \"hora de trabajo\" group\n"},
    {"HyphenFollowedByASpaceIsNoCompound", "open \"lan- ordua\"\ncursor 1\n", "bar",
     std::string(kBar) + kLanTree},
    {"MultiWordSelectionIsOneCandidate", "open \"lan etxe zuria da\"\nselect 4 14\n", "bar",
     std::string(kBar) + "  popup \"etxe zuri (iz.)\" tag \"iz./etxe zuri\" group\n"
                         "    button \"casa blanca\" group\n"},
    {"CursorBeforeAParagraphMarkTakesTheWordBeforeIt", "open \"bai lan\\rordua\"\ncursor 7\n",
     "bar", std::string(kBar) + kLanTree},
    {"EmptyFirstParagraphLeavesOnlyTheNoTranslationButton", "open \"\\retxea\"\ncursor 0\n", "bar",
     std::string(kUnfocusedBar) + kNoTranslation},
    {"FrenchWordShowsTheLanguageButton", "open \"etxea bonjour\"\nlanguage 6 13 1036\ncursor 8\n",
     "bar",
     std::string(kBar) + "  button \"French (France) da uneko hizkuntza\" faceid 463 group\n"},
    {"SpanishWordItsLemmaDecoded", "open \"Ñandúes\" 3082\ncursor 0\n", "bar",
     std::string(kBar) + "  popup \"ñandú (s.)\" tag \"s./8and'u\" group\n"
                         "    button \"ñandu\" group\n"},
    {"TwoSenseLabelsGiveTwoSubmenus", "open \"argia\"\ncursor 0\n", "bar",
     std::string(kBar) + "  popup \"argi (iz.)\" tag \"iz./argi\" group\n"
                         "    button \"luz\" group\n"
                         "    button \"lámpara\" group\n"
                         "  popup \"argi (izond.)\" tag \"izond./argi\"\n"
                         "    button \"claro\" group\n"},
    {"NoApplicableSense", "open \"joango\"\ncursor 0\n", "bar", std::string(kBar) + kNoTranslation},
    {"WordWithoutLemmas", "open \"xyz\"\ncursor 0\n", "bar", std::string(kBar) + kNoTranslation},
    {"EmptySenseTexts", "open \"zera\"\ncursor 0\n", "bar",
     std::string(kBar) + "  popup \"zer (iz.)\" tag \"iz./zer\" group\n"
                         "    button \"Ez du itzulpena aurkitu\" faceid 463\n"},
    {"EmptySenseLabel", "open \"harekin\"\ncursor 0\n", "bar",
     std::string(kBar) + "  popup \"hura \" tag \"/hura\" group\n"
                         "    button \"aquel\" group\n"},
    {"TheMenusPopup", "open \"lan\"\ncursor 0\n", "menu",
     "popup \"Kontsulta ZA/N&O\" focus\n" + std::string(kLanTree)},
    {"DictionaryNotLoaded",
     "open \"etxea\"\ncursor 0\n",
     "bar",
     std::string(kBar) + "  button \"Trobisk Hiztegia ez dago kargatua\" faceid 1019\n",
     {"ZUZU_03.TXT", "ixzano03.txt"}},
    {"EmailMessageInVersionNine", "open \"lan\"\nemail\nversion 9.0\ncursor 0\n", "bar",
     std::string(kEmailMessage) + "popup \"Kontsulta ZA/N&O\" tag \"Kontsulta\"\n"},
    {"EmailMessageInVersionTenHasItsLookup", "open \"lan\"\nemail\ncursor 0\n", "bar",
     std::string(kBar) + kLanTree},
    {"NoDocumentOpen", "version 9.0\n", "bar", "popup \"Kontsulta ZA/N&O\" tag \"Kontsulta\"\n"},
};

// Returns what the step `step_line` printed: the lines after it up to the next step's line.
std::string printed_by(const std::string& output, const std::string& step_line) {
  std::string printed;
  bool inside = false;
  // Lines starting with "> " echo steps and are never collected. Collection starts only after the
  // echo equal to `step_line` and stops at the next echo. If `step_line` never appears, the result
  // is empty, which makes the comparison fail.
  for (const std::string& line : lines_of(output)) {
    if (line.rfind("> ", 0) == 0) {
      if (inside) break;
      inside = line == step_line;
      continue;
    }
    if (inside) printed += line + "\n";
  }
  return printed;
}

class PopupScenarioTest : public testing::TestWithParam<PopupScenario> {};

TEST_P(PopupScenarioTest, PrintsThePopupTree) {
  const PopupScenario& scenario = GetParam();
  // The echo that printed_by looks for is "> " plus this text, so it has to match the refresh line
  // written into the script exactly.
  const std::string refresh = "refresh " + scenario.refresh;
  // The scenario's folder, the fixture add-in, the files to leave out and the script text are
  // passed together. The script ends with the refresh line, which also ends the run.
  const std::string output =
      run_word_host(ZZ_WORD_HOST, {std::string("popup_") + scenario.name, ZZ_LOOKUP_ADDIN,
                                   scenario.left_out, scenario.steps + refresh + "\n"});
  // Only the refresh step's own printing is compared, so what earlier steps print cannot affect
  // the result. The whole output is shown when the comparison fails.
  EXPECT_EQ(printed_by(output, "> " + refresh), scenario.printed) << output;
}

// Names each instance after its scenario, so a failure reads as, for example,
// LookupPopup/PopupScenarioTest.PrintsThePopupTree/ForwardCompound.
INSTANTIATE_TEST_SUITE_P(LookupPopup, PopupScenarioTest, testing::ValuesIn(kPopupScenarios),
                         [](const testing::TestParamInfo<PopupScenario>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace host
