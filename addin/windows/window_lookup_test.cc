// The dictionary window's lookup, lists and walk on the real libraries, driven through the form
// layer as a user drives it. The add-in folder's data files are made by the writers in tools/.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "addin/core/category_tables.h"
#include "addin/core/itzdic03klind.h"
#include "addin/core/lookup_procedures.h"
#include "addin/core/module_state.h"
#include "addin/core/test_dictionary.h"
#include "addin/windows/window_instances.h"
#include "addin/windows/window_state.h"
#include "platform/dynload/late_binding.h"
#include "platform/forms/user_actions.h"
#include "platform/msgbox/message_box.h"
#include "platform/word/application.h"
#include "tools/category_tables/category_table_writer.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/word_network.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using platform::Text;
using platform::forms::User;

// These are the language IDs given to test documents and compared with ranges' LanguageID.
constexpr int32_t kBasque = 1069;
constexpr int32_t kSpanish = 1034;

// bilbo and 9bilbo feed the case of two lemmas that decode alike. mendiko's three analyses feed
// the case of three lemmas in one list.
constexpr char kBasqueWords[] =
    "etxe\tIZE/etxe\n"
    "jan\tIZE/jan\n"
    "jan\tADI/jan\n"
    "zuri\tADJ/zuri\n"
    "mendi\tIZE/mendi\n"
    "hutsa\tXXX/hutsa\n"
    "bilbo\tIZB/9bilbo\n"
    "9bilbo\tIZB/Bilbo\n"
    "mendiko\tIZE/mendi\n"
    "mendiko\tADJ/mendiko\n"
    "mendiko\tADB/mendikoan\n"
    "luze\tADJ/luze\n"
    "labur\tADJ/labur\n";
constexpr char kSpanishWords[] = "casa\tNCFS/casa\n";

// kLong gives luze a 60-character translation, which TheExtentFollowsItsOwnRendering measures.
const std::string kLong(60, 'x');
const std::string kBasqueSpanish =
    "etxe\tetxe\tiz.<KAT>[1] casa<AEO><A><KAT>vivienda<AEO>\t\n"
    "jan\tjan\tiz.<KAT>x<AEO><A>ad.<KAT>y<AEO><H>iz.<KAT>z<AEO>\t\n"
    "zuri\tzuri\tadj.<KAT>a<AEO><AMS>c<KM_EO1><KM_MS1>e<K><K>g<LAT><KM_EO2>i<KM_MS2>\t\n"
    "mendi\tmendi\tiz.<KAT>m1<AEO><AMS>b1<KM_EO1><KM>b2<KM_EO1><A>iz.<KAT>m2<AEO>\t\n"
    "hutsa\thutsa\t<KAT>hueco<AEO>\t\n"
    "9bilbo\t9bilbo\tiz.b.<KAT>Bilbao<AEO>\t\n"
    "Bilbo\tBilbo\tiz.b.<KAT>Bilbao hiria<AEO><A>iz.<KAT>ez<AEO>\t\n"
    "mendiko\tmendiko\tadj.<KAT>montañés<AEO>\t\n"
    "mendikoan\tmendikoan\tadb.<KAT>en el monte<AEO>\t\n"
    "luze\tluze\tadj.<KAT>" +
    kLong +
    "<AEO>\t\n"
    "labur\tlabur\tadj.<KAT>corto <B>y</B> <I>breve</I><AEO>\t\n";
// The Spanish-to-Basque dictionary holds only casa, which the consult-from-Spanish test
// translates.
constexpr char kSpanishBasque[] = "casa\tcasa\tiz.<KAT>etxe<AEO>\t\n";

class WindowLookupTest : public ::testing::Test {
 protected:
  // The data is built once per suite in a temporary folder named with the process id, so
  // concurrent runs do not share files. Every file is written before the loaders run.
  static void SetUpTestSuite() {
    folder_ = fs::temp_directory_path() / ("addin_window_lookup_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    write_network("mrfbsq03.fst", kBasqueWords);
    write_network("mrfspn03.fst", kSpanishWords);
    write_test_dictionary(folder_, "ixzano03.txt", "ZUZU_03.TXT", kBasqueSpanish.c_str(),
                          kHighestRecordBasqueSpanish);
    write_test_dictionary(folder_, "ixnoza03.txt", "NOZA_03.TXT", kSpanishBasque,
                          kHighestRecordSpanishBasque);
    category_tables::write_table((folder_ / "EUKat03.txt").string(),
                                 {"IZE\tiz.", "ADI\tad.", "ADJ\tadj.", "ADB\tadb.", "IZB\tiz.b."});
    category_tables::write_table((folder_ / "ESKat03.txt").string(), {"NCFS\tiz."});
    // The libraries come from the build's add-in folder, while AddInKarpeta points the loaders at
    // the files just written.
    platform::set_library_folder(platform::from_utf8(ZZ_ADDIN_DIR));
    AddInKarpeta = platform::from_utf8(folder_.string());
    LematizatzaileakKargatu();
    HiztegiIndizea().Kargatu();
    KategoriaTaulak().Kargatu();
  }

  // This undoes SetUpTestSuite in reverse: it frees the lemmatizers, unloads the index and tables,
  // resets the library folder, and then deletes the files.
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

  void SetUp() override {
    // Each test gets a fresh application and the Basque interface, so the window's texts match the
    // Basque strings expected below.
    WordAplikazioa = platform::word::Application::Create();
    InterfazekoHizkuntza = kBasqueInterface;
  }
  void TearDown() override {
    // close_windows runs before the application is reset, so the windows unload while
    // WordAplikazioa still exists.
    close_windows();
    WordAplikazioa.reset();
  }

  // Opens `text` in `language` with the cursor at `position`, and the window on it.
  std::shared_ptr<platform::word::Document> Open(const Text& text, int32_t position,
                                                 int32_t language = kBasque) {
    // The selection is collapsed at `position` before the window opens, because
    // HiztegiLeihoaErakutsi takes the selection's first word.
    auto document = WordAplikazioa->Documents()->Add(text, language);
    WordAplikazioa->Selection()->SetRange(position, position);
    HiztegiLeihoaErakutsi();
    return document;
  }

  // Translates `word` on the consult tab in the direction Basque to Spanish or back.
  void Consult(const Text& word, bool basque = true) {
    // The consult tab lives in the dictionary window, so a one-letter document is opened when the
    // window is not showing. cmdGarbitu then clears the previous query before typing.
    if (!window().Visible()) Open(u"x", 0);
    User::choose(*window().karpetak, kConsultTab);
    User::click(*window().cmdGarbitu);
    User::type(*window().txtHitza, word);
    User::click(basque ? *window().optEusGaz : *window().optGazEus);
    ASSERT_TRUE(User::click(*window().cmdItzuli));
  }

  // This is the kept dictionary window, so its state carries across Consult calls within a test
  // until TearDown unloads it.
  static frmInformazioGehiago& window() { return dictionary_window(); }
  static std::vector<Text> lines() { return window().lsbOrdainak->items(); }
  // This collects the bold characters in order. For "Bat jan  eta. " with "jan  " bold, it returns
  // "jan  ".
  static Text highlighted() {
    const auto& box = *window().rtxtHitzaEtaIngurunea;
    Text out;
    for (size_t i = 0; i < box.Text().size(); ++i) {
      if (box.formats()[i].bold) out += box.Text()[i];
    }
    return out;
  }

  platform::RecordedMessageBoxes boxes_;
  static fs::path folder_;
};

fs::path WindowLookupTest::folder_;

const Text kDashes(116, u'-');

// Each case holds the lists, selected indices and count captions expected after consulting `word`.
struct ListsCase {
  const char* word;
  std::vector<Text> lemmas;
  Text lemma_count;
  std::vector<Text> categories;
  Text category_count;
  std::vector<Text> lines;
};

TEST_F(WindowLookupTest, FillsTheListsOfAWord) {
  const ListsCase cases[] = {
      // an empty label reads "---"
      {"etxe", {u"etxe"}, u"(1)", {u"iz.", u"---"}, u"(2)", {u"[1] casa"}},
      // a later homograph's first sense is joined with "<H>" and rendered after a separator
      {"jan", {u"jan"}, u"(1)", {u"iz.", u"ad."}, u"(2)", {u"x", kDashes, u"z"}},
      {"zuri",
       {u"zuri"},
       u"(1)",
       {u"adj."},
       u"(1)",
       {u"a", u"   c", u"      e", u"      ", u"   g", u"   i"}},
      {"mendi",
       {u"mendi"},
       u"(1)",
       {u"iz."},
       u"(1)",
       {u"m1", u"   b1", u"   " + kDashes, u"   b2", kDashes, u"m2"}},
      // two lemmas that decode alike: one item, their senses under one key
      {"bilbo", {u"Bilbo"}, u"(1)", {u"iz.b."}, u"(1)", {u"Bilbao", kDashes, u"Bilbao hiria"}},
      {"mendiko",
       {u"mendikoan", u"mendiko", u"mendi"},
       u"(3)",
       {u"adb."},
       u"(1)",
       {u"en el monte"}},
      {"labur", {u"labur"}, u"(1)", {u"adj."}, u"(1)", {u"corto <B>y</B> <I>breve</I>"}},
  };
  // The cases run in turn on the same window, and each Consult clears it before translating.
  for (const ListsCase& c : cases) {
    Consult(platform::T(c.word));
    const auto& w = window();
    EXPECT_EQ(w.cmbLema->items(), c.lemmas) << c.word;
    EXPECT_EQ(w.cmbLema->ListIndex(), 0) << c.word;
    EXPECT_EQ(w.lblLemaKop->Caption(), c.lemma_count) << c.word;
    EXPECT_EQ(w.cmbKategoria->items(), c.categories) << c.word;
    EXPECT_EQ(w.cmbKategoria->ListIndex(), 0) << c.word;
    EXPECT_EQ(w.lblKategoriaKop->Caption(), c.category_count) << c.word;
    EXPECT_EQ(lines(), c.lines) << c.word;
    EXPECT_TRUE(w.lsbOrdainak->Enabled() && w.cmbKategoria->Enabled()) << c.word;
  }
}

TEST_F(WindowLookupTest, ChoosingAnotherCategoryRendersIt) {
  // Choosing index 1 goes through the click path, so both the lines and the category box's tooltip
  // change.
  Consult(u"jan");
  ASSERT_TRUE(User::choose(*window().cmbKategoria, 1));
  EXPECT_EQ(lines(), std::vector<Text>{u"y"});
  EXPECT_EQ(window().cmbKategoria->ToolTipText(), u"aditza");
  // etxe's second category is the empty label, so choosing it renders the sense stored under that
  // label.
  Consult(u"etxe");
  ASSERT_TRUE(User::choose(*window().cmbKategoria, 1));
  EXPECT_EQ(lines(), std::vector<Text>{u"vivienda"});
}

TEST_F(WindowLookupTest, NothingFoundShowsTheNotFoundLine) {
  // Both words must end alike: one not-found line, all three lists disabled, and empty count
  // captions.
  for (const char* word : {"ezer", "hutsa"}) {  // no entry; an empty LemaKategoriak value
    Consult(platform::T(word));
    const auto& w = window();
    EXPECT_EQ(lines(), std::vector<Text>{u"Ez du itzulpena aurkitu"}) << word;
    EXPECT_FALSE(w.lsbOrdainak->Enabled() || w.cmbLema->Enabled() || w.cmbKategoria->Enabled());
    EXPECT_EQ(w.lblLemaKop->Caption(), u"");
    EXPECT_EQ(w.lblKategoriaKop->Caption(), u"");
  }
}

TEST_F(WindowLookupTest, AWordInAnotherLanguageIsNotLookedUp) {
  // The document is in another language, so the list shows only the language line, no lemma is
  // listed and no direction picture is shown.
  Open(u"maison", 0, 1036);
  const auto& w = window();
  EXPECT_EQ(lines(), std::vector<Text>{u"French (France) da uneko hizkuntza"});
  EXPECT_FALSE(w.imgNorantzaEsaldia->Visible() || w.imgMarra1->Visible() || w.imgMarra2->Visible());
  EXPECT_TRUE(w.cmbLema->items().empty());
}

TEST_F(WindowLookupTest, TheExtentFollowsItsOwnRendering) {
  // The headless measurer makes each unit 90 twips wide: 15 twips a pixel, so 6 pixels a unit.
  Consult(u"luze");
  // The luze line has 60 characters plus the measured tail's 7, which is 67 units or 402 pixels.
  EXPECT_EQ(window().lsbOrdainak->horizontal_extent(), (60 + 7) * 6);
  Consult(u"zuri");  // its widest line is "      e" and its likes
  EXPECT_EQ(window().lsbOrdainak->horizontal_extent(), (6 + 1 + 7) * 6);
}

TEST_F(WindowLookupTest, NotLoadedShowsABoxForEachLemma) {
  Open(u"x", 0);
  // The index is unloaded only after the window is open, because HiztegiLeihoaErakutsi refuses to
  // open without it.
  HiztegiIndizea().Deskargatu();
  // Boxes from the opening are cleared so that only the lookup's boxes are counted.
  boxes_.clear();
  Consult(u"jan");  // the lemmas jan and 9jan
  // The index is reloaded before any assertion, so a failure here cannot leave it unloaded for
  // later tests.
  HiztegiIndizea().Kargatu();
  ASSERT_EQ(boxes_.boxes().size(), 2u);
  for (const platform::MessageBox& box : boxes_.boxes()) {
    EXPECT_EQ(box.text, u"Ez dago Trobisk ZA/NO Hiztegia kargatua!");
    EXPECT_EQ(box.caption, u"Trobisk");
    EXPECT_EQ(box.icon, platform::MessageBoxIcon::kExclamation);
  }
  EXPECT_EQ(lines(), std::vector<Text>{u"Ez du itzulpena aurkitu"});
}

TEST_F(WindowLookupTest, TheSentenceTabWalksAndPutsATranslationIntoTheText) {
  // Position 4 is the start of "jan". The sentence box shows the first sentence through ". ", with
  // the word and its two following spaces bold.
  auto document = Open(u"Bat jan  eta. Zuri mendi.", 4);
  const auto& w = window();
  EXPECT_EQ(w.rtxtHitzaEtaIngurunea->Text(), u"Bat jan  eta. ");
  EXPECT_EQ(highlighted(), u"jan  ");
  EXPECT_EQ(w.imgNorantzaEsaldia->Picture().Handle(),
            window().picture(u"euskaragaztelania").Handle());

  ASSERT_TRUE(User::double_click(*w.lsbOrdainak, 2));  // "z"
  // "jan  " is replaced by "z ", and the inserted span 4..6 takes the Spanish language ID.
  EXPECT_EQ(document->Content()->Text(), u"Bat z eta. Zuri mendi.\r");
  EXPECT_EQ(document->Range(4, 6)->LanguageID(), kSpanish);
  EXPECT_EQ(w.rtxtHitzaEtaIngurunea->Text(), u"Bat z eta. ");
  EXPECT_EQ(highlighted(), u"z ");
  // After putting, focus goes to cmdAdos through focus_close_button.
  EXPECT_EQ(w.ActiveControl(), &*w.cmdAdos);

  ASSERT_TRUE(User::click(*w.cmdHurrengoHitzera));
  EXPECT_EQ(highlighted(), u"eta");
  ASSERT_TRUE(User::click(*w.cmdHurrengoHitzera));  // over ". " into the next sentence
  EXPECT_EQ(w.rtxtHitzaEtaIngurunea->Text(), u"Zuri mendi.\r");
  EXPECT_EQ(highlighted(), u"Zuri ");
  EXPECT_EQ(w.cmbLema->items(), std::vector<Text>{u"zuri"});
  EXPECT_EQ(WordAplikazioa->Selection()->Text(), u"Zuri ");

  // A double-click takes the word without moving the document's selection.
  ASSERT_TRUE(User::double_click(*w.rtxtHitzaEtaIngurunea, 6));
  EXPECT_EQ(highlighted(), u"mendi");
  EXPECT_EQ(w.cmbLema->items(), std::vector<Text>{u"mendi"});
  EXPECT_EQ(WordAplikazioa->Selection()->Text(), u"Zuri ");

  // A rendering leaves no line chosen: putting then changes nothing.
  ASSERT_TRUE(User::choose(*w.lsbOrdainak, 0));
  ASSERT_TRUE(User::choose(*w.cmbLema, 0));
  EXPECT_EQ(w.lsbOrdainak->ListIndex(), -1);
  ASSERT_TRUE(w.cmdTesturaEraman->Enabled());
  const Text before = document->Content()->Text();
  User::click(*w.cmdTesturaEraman);
  EXPECT_EQ(document->Content()->Text(), before);
}

TEST_F(WindowLookupTest, PuttingFromTheConsultTabInsertsAfterTheWord) {
  // The cursor at 0 is in "etxe", and the consulted casa translates to etxe. Putting from the
  // consult tab inserts it after that word, at 5..10 in Basque, and then clears the query and the
  // lemma list.
  auto document = Open(u"etxe zuria", 0);
  Consult(u"casa", false);
  ASSERT_TRUE(User::choose(*window().lsbOrdainak, 0));
  ASSERT_TRUE(User::click(*window().cmdTesturaEraman));
  EXPECT_EQ(document->Content()->Text(), u"etxe etxe zuria\r");
  EXPECT_EQ(document->Range(5, 10)->LanguageID(), kBasque);
  EXPECT_EQ(window().txtHitza->Text(), u"");
  EXPECT_TRUE(window().cmbLema->items().empty());
}

}  // namespace
}  // namespace addin
