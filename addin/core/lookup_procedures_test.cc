// Tests of the library bindings and the lookup procedures on stand-ins of the three libraries
// (stub_libraries/), which log their calls and answer what a test sets.
#include "addin/core/lookup_procedures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "addin/core/itzdic03klind.h"
#include "addin/core/module_state.h"
#include "platform/dynload/late_binding.h"
#include "platform/errors/runtime_error_matchers.h"
#include "platform/msgbox/message_box.h"

namespace addin {
namespace {

using platform::LateBoundFunction;
using platform::RaisesRuntimeError;
using platform::T;
using platform::Text;

// The libraries whose answers and call logs SetUp resets before each test, named as the
// late-binding lookup takes them.
constexpr const char* kLibraries[] = {"itzdic03.dll", "morfes03.dll", "morfeu03.dll"};

class LookupProceduresTest : public ::testing::Test {
 protected:
  // The library folder points at the test build, so every binding of the add-in finds these
  // libraries. AddInKarpeta is fixed so that file paths in the logs are predictable, for example
  // C:\Add-in\mrfbsq03.fst. The language is set to 0, which reads as Spanish. The answers are set
  // to 1 and 1, and each log is taken once so that a test sees only its own calls.
  void SetUp() override {
    platform::set_library_folder(T(ZZ_ADDIN_STUB_DIR));
    AddInKarpeta = u"C:\\Add-in";
    UnekoHizkuntza = 0;
    for (const char* library : kLibraries) {
      set_answers(library, 1, 1);
      take_log(library);
    }
  }
  // The empty folder is restored so that later tests in the program do not bind from the test
  // build.
  void TearDown() override { platform::set_library_folder(u""); }

  // Sets what the library returns to its initialise and release calls. The function is bound by
  // name at the call, as the add-in binds its own.
  static void set_answers(const char* library, int32_t initialise, int32_t release) {
    LateBoundFunction<void(int32_t, int32_t)>(library, "stub_set_answers")(initialise, release);
  }
  // Returns the calls logged since the last take, one line each, and empties the log. A second
  // take in a row therefore gives "".
  static std::string take_log(const char* library) {
    return LateBoundFunction<const char*()>(library, "stub_take_log")();
  }
};

// Each case's log is checked right after its own call. The check after the loop proves that the
// two lemmatizer calls per word were the only ones.
TEST_F(LookupProceduresTest, LemakLortuAddsBothSpellingsAfterTheirAnalyses) {
  struct Case {
    int32_t language;
    const char* word;
    const char* analysis_list;
    const char* library;
    const char* calls;
  } cases[] = {
      // Never written: Spanish. Neither spelling found: the two EDL items, lower case first.
      {0, "Xyz", "EDL/xyz,EDL/9xyz", "morfes03.dll", "gaz_lema_lortu(xyz)\ngaz_lema_lortu(9xyz)\n"},
      {3082, "ETXE", "IZE/etxe,EDL/etxe,IZE/9etxe,ADJ/etxe,EDL/9etxe", "morfes03.dll",
       "gaz_lema_lortu(etxe)\ngaz_lema_lortu(9etxe)\n"},
      // Basque: the lemmatizer's ñ becomes 8.
      {1069,
       "Pi\xF1"
       "a",
       "IZE/pi8a,EDL/pi8a,EDL/9pi8a", "morfeu03.dll",
       "eus_lema_lortu(pi8a)\neus_lema_lortu(9pi8a)\n"},
  };
  for (const Case& c : cases) {
    UnekoHizkuntza = c.language;
    EXPECT_EQ(LemakLortu(T(c.word)), T(c.analysis_list)) << c.word;
    EXPECT_EQ(take_log(c.library), c.calls);
  }
  EXPECT_EQ(take_log("morfes03.dll") + take_log("morfeu03.dll"), "");
}

// For "zero" the library gives a result of count zero, so the error 5 is raised before the counted
// NUL would be dropped.
TEST_F(LookupProceduresTest, LemakLortuRejectsAResultOfCountZero) {
  EXPECT_THAT([] { LemakLortu(u"zero"); }, RaisesRuntimeError(5));
}

// Each record is cut at TAB and its field 1 kept. For "a" the error 9 inside HitzarenItzulpena
// ends silently, giving the empty text.
TEST_F(LookupProceduresTest, HitzarenItzulpenaKeepsTheSecondFieldOfTheRecord) {
  struct Case {
    const char* lemma;
    Text entry_text;
  } cases[] = {
      {"abc", u"b"},               // three fields
      {"ab", u"b"},                // two fields
      {"a", u""},                  // no TAB
      {"absent", u""},             // "0" from itzulpena
      {"sp", u" b "},              // spaces before the record go, inside it they stay
      {"long", Text(4093, u'y')},  // a record that fills the entry buffer
  };
  for (const Case& c : cases) EXPECT_EQ(HitzarenItzulpena(T(c.lemma)), c.entry_text) << c.lemma;
}

// The first call still has language 0 from SetUp, so its direction is 2. Only 1069 gives direction
// 1; 1034 gives 2.
TEST_F(LookupProceduresTest, DirectionFollowsTheLanguage) {
  HitzarenItzulpena(u"abc");
  UnekoHizkuntza = 1069;
  HitzarenItzulpena(u"abc");
  UnekoHizkuntza = 1034;
  HitzarenItzulpena(u"abc");
  EXPECT_EQ(take_log("itzdic03.dll"),
            "itzulpena_lortu(abc|2)\nitzulpena_lortu(abc|1)\nitzulpena_lortu(abc|2)\n");
}

// itzulpena returns the whole record, or "0" for an absent lemma. Called directly,
// ItzulpenaNorantzan lets the error 9 escape.
TEST_F(LookupProceduresTest, ItzulpenaGivesTheRecordOrTheAnswer) {
  itzdic03klind index;
  EXPECT_EQ(index.itzulpena(u"sp", u"1"), T("sp\t b \t"));
  EXPECT_EQ(index.itzulpena(u"absent", u"1"), u"0");
  EXPECT_THAT([] { ItzulpenaNorantzan(u"a", u"1"); }, RaisesRuntimeError(9));
}

// Kargatu passes both file pairs under AddInKarpeta, with their numbers, in one call. After each
// call the flag follows only that call's answer, not the state before it.
TEST_F(LookupProceduresTest, KargatuAndDeskargatuFollowTheAnswers) {
  itzdic03klind index;
  index.Kargatu();
  EXPECT_TRUE(index.Kargatuak());
  EXPECT_EQ(take_log("itzdic03.dll"),
            "hasieratu(C:\\Add-in\\ZUZU_03.TXT|C:\\Add-in\\ixzano03.txt|20152|"
            "C:\\Add-in\\NOZA_03.TXT|C:\\Add-in\\ixnoza03.txt|20730)\n");

  set_answers("itzdic03.dll", 0, -1);
  index.Deskargatu();  // -1: still loaded
  EXPECT_TRUE(index.Kargatuak());
  index.Kargatu();  // 0: not loaded
  EXPECT_FALSE(index.Kargatuak());
  index.Deskargatu();  // called whatever Kargatuak says
  EXPECT_TRUE(index.Kargatuak());
  set_answers("itzdic03.dll", 2, 1);
  index.Deskargatu();
  EXPECT_FALSE(index.Kargatuak());
  index.Kargatu();  // only 1 is success
  EXPECT_FALSE(index.Kargatuak());
}

// Records every message box shown while it lives. With answers 0 and 0, then 0 and -1, all four
// boxes come in order: load before release, Basque before Spanish, each with the product title.
TEST_F(LookupProceduresTest, LemmatizersLoadAndReleaseWithTheirBoxes) {
  platform::RecordedMessageBoxes boxes;
  const Text title = u"Trobisk ZA/NO Hiztegia";

  set_answers("morfeu03.dll", 65536, 1);  // every answer but 0 loads
  LematizatzaileakKargatu();
  LematizatzaileakAskatu();
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(take_log("morfeu03.dll"),
            "eus_hasieratu(C:\\Add-in\\mrfbsq03.fst)\neus_berreskuratu()\n");
  EXPECT_EQ(take_log("morfes03.dll"),
            "gaz_hasieratu(C:\\Add-in\\mrfspn03.fst)\ngaz_berreskuratu()\n");

  set_answers("morfeu03.dll", 0, 0);
  set_answers("morfes03.dll", 0, -1);
  LematizatzaileakKargatu();
  LematizatzaileakAskatu();
  using platform::MessageBox;
  EXPECT_THAT(boxes.boxes(),
              ::testing::ElementsAre(
                  MessageBox{u"***********ERROREA EUSKAL LEXIKOAN*************", title},
                  MessageBox{u"***********ERROREA GAZTELANIA LEXIKOAN*************", title},
                  MessageBox{u"Errorea euskal lexikoa berreskuratzean", title},
                  MessageBox{u"Errorea gaztelania lexikoa berreskuratzean", title}));
}

}  // namespace
}  // namespace addin
