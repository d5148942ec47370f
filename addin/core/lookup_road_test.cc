// The lookup road on the real libraries: a word to its analyses (morfes03, morfeu03), its
// lemma category map (the category tables), each lemma's entry text (itzdic03) and the senses
// that apply. The data files are made in the test by the writers in tools/.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addin/core/category_tables.h"
#include "addin/core/entry_markup.h"
#include "addin/core/itzdic03klind.h"
#include "addin/core/lemma_categories.h"
#include "addin/core/lookup_procedures.h"
#include "addin/core/module_state.h"
#include "addin/core/notation.h"
#include "addin/core/sense_selection.h"
#include "addin/core/test_dictionary.h"
#include "platform/dynload/late_binding.h"
#include "platform/msgbox/message_box.h"
#include "tools/category_tables/category_table_writer.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/word_network.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using platform::Text;
using ::testing::ElementsAre;

// Spanish: casas is a plural noun of casa, casa also a form of the verb casar; ñandú.
constexpr char kSpanishWords[] =
    "casas\tNCFP/casa\n"
    "casa\tNCFS/casa\n"
    "casa\tVMIP3S/casar\n"
    "8and'u\tNCMS/8and'u\n";
// Basque: etxeak is a form of etxe; Bilbo a proper noun, written capitalised.
constexpr char kBasqueWords[] =
    "etxeak\tIZE/etxe\n"
    "9bilbo\tIZB/9bilbo\n";

// Headword TAB entry record (headword TAB entry text TAB anything).
constexpr char kBasqueSpanish[] =
    "etxe\tetxe\tiz.<KAT>casa<AEO><AMS><A>ad.<KAT>alojar<AEO><AMS>\t\n"
    "9bilbo\t9bilbo\tiz.b.<KAT>Bilbao<AEO><AMS>\t\n";
constexpr char kSpanishBasque[] =
    "casa\tcasa\tiz.<KAT>etxe<AEO><AMS><A>iz. '(Ipar.)'<KAT>etxalde<AEO><AMS>"
    "<H>ad.<KAT>ezkontzen da<AEO><AMS>\textra\n"
    "casar\tcasar\tad.<KAT>ezkondu<AEO><AMS>\n"
    "8and'u\t8and'u\t<KAT>\xF1"
    "andua<AEO><AMS>\n";

class LookupRoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = fs::temp_directory_path() / ("addin_lookup_road_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    write_network("mrfbsq03.fst", kBasqueWords);
    write_network("mrfspn03.fst", kSpanishWords);
    write_test_dictionary(folder_, "ixzano03.txt", "ZUZU_03.TXT", kBasqueSpanish,
                          kHighestRecordBasqueSpanish);
    write_test_dictionary(folder_, "ixnoza03.txt", "NOZA_03.TXT", kSpanishBasque,
                          kHighestRecordSpanishBasque);
    category_tables::write_table((folder_ / "EUKat03.txt").string(), {"IZE\tiz.", "IZB\tiz.b."});
    category_tables::write_table((folder_ / "ESKat03.txt").string(),
                                 {"NCFP\tiz.", "NCFS\tiz.", "NCMS\tiz.", "VMIP3S\tad."});

    platform::set_library_folder(platform::from_utf8(ZZ_ADDIN_DIR));
    AddInKarpeta = platform::from_utf8(folder_.string());
    LematizatzaileakKargatu();
    HiztegiIndizea().Kargatu();
    KategoriaTaulak().Kargatu();
  }

  static void TearDownTestSuite() {
    LematizatzaileakAskatu();
    HiztegiIndizea().Deskargatu();
    KategoriaTaulak().Deskargatu();
    platform::set_library_folder(u"");
    fs::remove_all(folder_);
  }

  static void write_network(const char* name, const char* words) {
    network_writer::NetworkFile file;
    file.networks.push_back(
        network_writer::compile_word_network(network_writer::parse_word_list(words)));
    network_writer::save_file((folder_ / name).string(), network_writer::write_network_file(file));
  }

  // Runs the road for `word` in `language`, as the popup reads it: "decoded lemma (label): AEO
  // field" for each sense that applies, labels normalised.
  static std::vector<std::string> applying_senses(const Text& word, int32_t language) {
    UnekoHizkuntza = language;
    std::vector<std::string> found;
    const platform::Dictionary lemmas = aggregate_lemma_categories(LemakLortu(word));
    for (const Text& lemma : lemmas.Keys()) {
      for (Sense& sense : read_senses(HitzarenItzulpena(lemma))) {
        EuskalkiMarkakZuzendu(sense.label);
        if (!sense_applies(sense.label, lemmas.Item(lemma))) continue;
        found.push_back(platform::to_utf8(Deskodetu(lemma) + u" (" + sense.label + u"): " +
                                          read_sense_fields(sense.text).aeo));
      }
    }
    return found;
  }

  static fs::path folder_;
};

fs::path LookupRoadTest::folder_;

TEST_F(LookupRoadTest, EverythingLoads) {
  EXPECT_TRUE(HiztegiIndizea().Kargatuak());
  EXPECT_TRUE(KategoriaTaulak().Kargatuak());
}

TEST_F(LookupRoadTest, SpanishWordToItsApplyingSenses) {
  UnekoHizkuntza = 3082;
  EXPECT_EQ(LemakLortu(u"Casas"), u"NCFP/casa,EDL/casas,EDL/9casas");
  // Only the noun senses of casa; casas and its capitalised form have no label.
  EXPECT_THAT(applying_senses(u"Casas", 3082),
              ElementsAre("casa (iz.): etxe", "casa (iz. 'Ipar.'): etxalde"));
  // casa is also a form of casar, whose longer item comes first; the EDL item of casa leaves
  // an empty label after iz., which every sense of casa matches.
  EXPECT_THAT(applying_senses(u"casa", 3082),
              ElementsAre("casar (ad.): ezkondu", "casa (iz.): etxe", "casa (iz. 'Ipar.'): etxalde",
                          "casa (ad.): ezkontzen da"));
  // In notation and back; the empty sense label applies to a lemma with a label.
  EXPECT_THAT(applying_senses(u"Ñandú", 3082), ElementsAre("ñandú (): ñandua"));
}

TEST_F(LookupRoadTest, BasqueWordToItsApplyingSenses) {
  EXPECT_THAT(applying_senses(u"etxeak", 1069), ElementsAre("etxe (iz.): casa"));
  // Found only capitalised; its EDL item adds an empty label after iz.b.
  UnekoHizkuntza = 1069;
  EXPECT_EQ(LemakLortu(u"Bilbo"), u"EDL/bilbo,IZB/9bilbo,EDL/9bilbo");
  EXPECT_THAT(applying_senses(u"Bilbo", 1069), ElementsAre("Bilbo (iz.b.): Bilbao"));
}

TEST_F(LookupRoadTest, NeverWrittenLanguageIsSpanish) {
  UnekoHizkuntza = 0;
  EXPECT_EQ(LemakLortu(u"xyz"), u"EDL/xyz,EDL/9xyz");
  EXPECT_EQ(HitzarenItzulpena(u"casar"), u"ad.<KAT>ezkondu<AEO><AMS>");  // direction 2
  EXPECT_EQ(HitzarenItzulpena(u"etxe"), u"");
}

}  // namespace
}  // namespace addin
