// Scenarios of the dictionary window's sentence tab driven through the command line: the walk
// through the document by its four move buttons, choosing a word by double-clicking it in the
// sentence box, choosing a lemma or a category, and putting a translation line into the text,
// with the document printed after it. They run on the fixture add-in folder with the real
// libraries and a small dictionary (scenarios/).
// Each case lists lines that the output begins in this order, and texts it never holds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/scenario_host.h"

namespace host {
namespace {

struct WalkScenario {
  const char* name;
  std::string script;
  std::vector<std::string> in_order;
  std::vector<std::string> never = {"<OK>", "nothing happens"};

  friend void PrintTo(const WalkScenario& scenario, std::ostream* out) { *out << scenario.name; }
};

// The document of most cases: two sentences, a comma and a double space.
constexpr char kTwoSentences[] = "open \"Lan  gora, ordua. Argia etxea da.\"\n";
constexpr char kFirstSentence[] =
    "      rich rtxtHitzaEtaIngurunea text=\"Lan  gora, ordua. \" sel=0+0 ";
constexpr char kSecondSentence[] =
    "      rich rtxtHitzaEtaIngurunea text=\"Argia etxea da.\\r\" sel=0+0 ";
constexpr char kDump[] = "> dump frmInformazioGehiago";

// The lines of the sentence box highlighting `runs` of the first or the second sentence.
std::string first(const std::string& runs) { return kFirstSentence + runs; }
std::string second(const std::string& runs) { return kSecondSentence + runs; }

const WalkScenario kScenarios[] = {
    {"NextWordSkipsTheCommaAndEntersTheNextSentenceThenBack",
     std::string("start\n") + kTwoSentences +
         "find gora\n"
         "open-window dictionary\n"
         "dump frmInformazioGehiago\n"
         "click frmInformazioGehiago cmdHurrengoHitzera\n"
         "dump frmInformazioGehiago\n"
         "click frmInformazioGehiago cmdHurrengoHitzera\n"
         "dump frmInformazioGehiago\n"
         "click frmInformazioGehiago cmdAurrekoHitzera\n"
         "dump frmInformazioGehiago\n"
         "click frmInformazioGehiago cmdHurrengoEsaldira\n"
         "dump frmInformazioGehiago\n"
         "click frmInformazioGehiago cmdAurrekoEsaldira\n"
         "dump frmInformazioGehiago\n"
         "quit\n",
     {kDump, first("runs=[5+4 #FF0000 bold]"), "  label lblLemaKop \"(2)\"",
      "  combo cmbLema text=\"goratu\" items=[\"goratu\"*,\"gora\"]",
      "  list lsbOrdainak items=[\"elevar\"]",
      // past the comma to the next word
      "> click frmInformazioGehiago cmdHurrengoHitzera", kDump, first("runs=[11+5 #FF0000 bold]"),
      "  combo cmbLema text=\"ordu\" items=[\"ordu\"*]", "  list lsbOrdainak items=[\"hora\"]",
      // past the full stop into the next sentence, at its first word
      "> click frmInformazioGehiago cmdHurrengoHitzera", kDump, second("runs=[0+6 #FF0000 bold]"),
      "  combo cmbLema text=\"argi\" items=[\"argi\"*]",
      // back into the previous sentence at its last word, and back over the full stop
      "> click frmInformazioGehiago cmdAurrekoHitzera", kDump, first("runs=[11+5 #FF0000 bold]"),
      "> click frmInformazioGehiago cmdHurrengoEsaldira", kDump, second("runs=[0+6 #FF0000 bold]"),
      "> click frmInformazioGehiago cmdAurrekoEsaldira", kDump, first("runs=[11+5 #FF0000 bold]"),
      "  list lsbOrdainak items=[\"hora\"]"}},
    {"TheEndsOfTheDocumentTurnTheDirection",
     std::string("start\n") + kTwoSentences +
         "find ordua\n"
         "open-window dictionary\n"
         "click frmInformazioGehiago cmdAurrekoEsaldira\n"
         "dump frmInformazioGehiago\n"
         "click frmInformazioGehiago cmdHurrengoEsaldira\n"
         "click frmInformazioGehiago cmdHurrengoEsaldira\n"
         "dump frmInformazioGehiago\n"
         "click frmInformazioGehiago cmdHurrengoHitzera\n"
         "click frmInformazioGehiago cmdHurrengoHitzera\n"
         "dump frmInformazioGehiago\n"
         "click frmInformazioGehiago cmdHurrengoHitzera\n"
         "dump frmInformazioGehiago\n"
         "quit\n",
     {// the first sentence starts the document: it stays, on its word
      "> click frmInformazioGehiago cmdAurrekoEsaldira", kDump, first("runs=[11+5 #FF0000 bold]"),
      // the last sentence ends it: it stays, on its first word
      "> click frmInformazioGehiago cmdHurrengoEsaldira", kDump, second("runs=[0+6 #FF0000 bold]"),
      "  combo cmbKategoria text=\"iz.\" items=[\"iz.\"*,\"izond.\"]",
      // its last word "da" has no entry; a next word there stays on it
      "> click frmInformazioGehiago cmdHurrengoHitzera", kDump, second("runs=[12+2 #FF0000 bold]"),
      "  list lsbOrdainak items=[\"Ez du itzulpena aurkitu\"] disabled",
      "> click frmInformazioGehiago cmdHurrengoHitzera", kDump,
      second("runs=[12+2 #FF0000 bold]")}},
    {"DoubleClickChoosesAWordWithItsSpacesAndLeavesTheSelection",
     std::string("start\n") + kTwoSentences +
         "find gora\n"
         "open-window dictionary\n"
         "double-click frmInformazioGehiago rtxtHitzaEtaIngurunea 1\n"
         "dump frmInformazioGehiago\n"
         "repaint frmInformazioGehiago\n"
         "dump frmInformazioGehiago\n"
         "quit\n",
     {"> double-click frmInformazioGehiago rtxtHitzaEtaIngurunea 1", kDump,
      first("runs=[0+5 #FF0000 bold] focus"), "  combo cmbLema text=\"lan\" items=[\"lan\"*]",
      "  list lsbOrdainak items=[\"trabajo\"]",
      // the document's selection stayed on "gora", which the repaint takes again
      "> repaint frmInformazioGehiago", kDump, first("runs=[5+4 #FF0000 bold]"),
      "  combo cmbLema text=\"goratu\""}},
    {"ChoosingALemmaAndACategory",
     std::string("start\n") + kTwoSentences +
         "find gora\n"
         "open-window dictionary\n"
         "choose frmInformazioGehiago cmbLema 1\n"
         "dump frmInformazioGehiago\n"
         "click frmInformazioGehiago cmdHurrengoEsaldira\n"
         "choose frmInformazioGehiago cmbKategoria 1\n"
         "dump frmInformazioGehiago\n"
         "quit\n",
     {"> choose frmInformazioGehiago cmbLema 1", kDump,
      "  combo cmbLema text=\"gora\" items=[\"goratu\",\"gora\"*] focus",
      "  label lblKategoriaKop \"(1)\"",
      "  combo cmbKategoria text=\"izond.\" items=[\"izond.\"*] tooltip=\"izenondoa\"",
      "  list lsbOrdainak items=[\"alto\"]", "> choose frmInformazioGehiago cmbKategoria 1", kDump,
      "  combo cmbLema text=\"argi\" items=[\"argi\"*]",
      "  combo cmbKategoria text=\"izond.\" items=[\"iz.\",\"izond.\"*] focus "
      "tooltip=\"izenondoa\"",
      "  list lsbOrdainak items=[\"claro\"]"}},
    {"PutIntoTextOverAWordWithTwoSpaces",
     std::string("start\n") + kTwoSentences +
         "find gora\n"
         "open-window dictionary\n"
         "double-click frmInformazioGehiago rtxtHitzaEtaIngurunea 1\n"
         "choose frmInformazioGehiago lsbOrdainak 0\n"
         "click frmInformazioGehiago cmdTesturaEraman\n"
         "dump frmInformazioGehiago\n"
         "document\n"
         "click frmInformazioGehiago cmdTesturaEraman\n"
         "document\n"
         "quit\n",
     {"> click frmInformazioGehiago cmdTesturaEraman", kDump,
      "form frmInformazioGehiago \"Trobisk ZA/NO Hiztegia\" visible normal 7395x6300 "
      "focus=cmdAdos",
      // one space kept, the new text highlighted and looked up from Spanish
      "      rich rtxtHitzaEtaIngurunea text=\"trabajo gora, ordua. \" sel=0+0 "
      "runs=[0+8 #FF0000 bold]",
      "      image imgNorantzaEsaldia picture=gaztelaniaeuskara",
      "  combo cmbLema text=\"trabajo\" items=[\"trabajo\"*]", "  list lsbOrdainak items=[\"lan\"]",
      "> document", "[1034]\"trabajo \" [1069]\"gora, ordua. Argia etxea da.\\r\"",
      // no line is chosen after the new lookup: a second put leaves the document as it is
      "> click frmInformazioGehiago cmdTesturaEraman", "> document",
      "[1034]\"trabajo \" [1069]\"gora, ordua. Argia etxea da.\\r\""}},
    {"PutIntoTextBeforeACommaFromAnotherLanguage",
     "start\n"
     "open \"Trabajo, casas.\" 3082\n"
     "open-window dictionary\n"
     "dump frmInformazioGehiago\n"
     "double-click frmInformazioGehiago lsbOrdainak 0\n"
     "document\n"
     "dump frmInformazioGehiago\n"
     "quit\n",
     {kDump,
      "      rich rtxtHitzaEtaIngurunea text=\"Trabajo, casas.\\r\" sel=0+0 "
      "runs=[0+7 #FF0000 bold]",
      "  list lsbOrdainak items=[\"lan\"]", "> double-click frmInformazioGehiago lsbOrdainak 0",
      "> document", "[1069]\"lan\" [3082]\", casas.\\r\"", kDump,
      "      rich rtxtHitzaEtaIngurunea text=\"lan, casas.\\r\" sel=0+0 runs=[0+3 #FF0000 bold]",
      "  list lsbOrdainak items=[\"trabajo\"]"}},
    {"PutIntoTextTakesTheTextAfterTheBracket",
     "start\n"
     "open \"Mendia lan.\"\n"
     "open-window dictionary\n"
     "dump frmInformazioGehiago\n"
     "choose frmInformazioGehiago lsbOrdainak 0\n"
     "click frmInformazioGehiago cmdTesturaEraman\n"
     "document\n"
     "quit\n",
     {kDump, "  list lsbOrdainak items=[\"[Geog.] monte\"]", "> document",
      "[1034]\"monte \" [1069]\"lan.\\r\""}},
    {"PutIntoTextOnTheConsultTabInsertsAfterTheWord",
     "start\n"
     "open \"Lan gora.\"\n"
     "open-window dictionary\n"
     "alt frmInformazioGehiago n\n"
     "type-into frmInformazioGehiago txtHitza gora\n"
     "click frmInformazioGehiago cmdItzuli\n"
     "choose frmInformazioGehiago lsbOrdainak 0\n"
     "click frmInformazioGehiago cmdTesturaEraman\n"
     "document\n"
     "dump frmInformazioGehiago\n"
     "quit\n",
     {"> document", "[1069]\"Lan elevar gora.\\r\"", kDump,
      "  tabs karpetak tabs=[\"E&saldia aztertu\",\"Ko&ntsultatu\"*]",
      "      text txtHitza text=\"\" focus", "  list lsbOrdainak items=[] disabled"}},
};

class WalkScenarioTest : public testing::TestWithParam<WalkScenario> {};

TEST_P(WalkScenarioTest, PrintsTheWindowAndTheDocument) {
  const WalkScenario& scenario = GetParam();
  const std::string output = run_word_host(
      ZZ_WORD_HOST, {std::string("walk_") + scenario.name, ZZ_LOOKUP_ADDIN, {}, scenario.script});
  expect_printed(output, scenario.in_order, scenario.never);
}

INSTANTIATE_TEST_SUITE_P(SentenceWalk, WalkScenarioTest, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<WalkScenario>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace host
