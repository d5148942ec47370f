// The dictionary index object and the translation lookup on the real index library itzdic03,
// with dictionary files made by the dictionary writer of tools/.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "addin/core/itzdic03klind.h"
#include "addin/core/lookup_procedures.h"
#include "addin/core/module_state.h"
#include "addin/core/test_dictionary.h"
#include "platform/dynload/late_binding.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using platform::Text;

class IndexLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("addin_index_library_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    write_test_dictionary(folder_, "ixzano03.txt", "ZUZU_03.TXT",
                          "etxe\tetxe\tiz.<KAT>casa\tc\n"
                          "9bilbo\t9bilbo\tiz.b.<KAT>Bilbao\n"
                          "bi\tbi\n",
                          kHighestRecordBasqueSpanish);
    write_test_dictionary(folder_, "ixnoza03.txt", "NOZA_03.TXT",
                          "8and'u\t8and'u\t<KAT>\xF1"
                          "andua \n",
                          kHighestRecordSpanishBasque);
    platform::set_library_folder(platform::from_utf8(ZZ_ADDIN_DIR));
    AddInKarpeta = platform::from_utf8(folder_.string());
  }
  void TearDown() override {
    platform::set_library_folder(u"");
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(IndexLibraryTest, LooksEntryTextsUpInTheDirectionOfTheLanguage) {
  itzdic03klind& index = HiztegiIndizea();
  index.Kargatu();
  ASSERT_TRUE(index.Kargatuak());

  UnekoHizkuntza = 1069;
  EXPECT_EQ(HitzarenItzulpena(u"etxe"), u"iz.<KAT>casa");        // three fields
  EXPECT_EQ(HitzarenItzulpena(u"9bilbo"), u"iz.b.<KAT>Bilbao");  // two fields
  EXPECT_EQ(HitzarenItzulpena(u"bi"), u"");                      // no TAB
  EXPECT_EQ(HitzarenItzulpena(u"8and'u"), u"");                  // the other direction's word
  UnekoHizkuntza = 0;                                            // never written: Spanish
  EXPECT_EQ(HitzarenItzulpena(u"8and'u"), u"<KAT>ñandua ");      // the final space stays
  EXPECT_EQ(index.itzulpena(u"etxe", u"2"), u"0");

  index.Deskargatu();
  EXPECT_FALSE(index.Kargatuak());
  EXPECT_EQ(HitzarenItzulpena(u"8and'u"), u"");  // closed: absent
}

TEST_F(IndexLibraryTest, MissingFilesLeaveTheDictionaryUnloaded) {
  fs::remove(folder_ / "NOZA_03.TXT");
  HiztegiIndizea().Kargatu();
  EXPECT_FALSE(HiztegiIndizea().Kargatuak());
}

}  // namespace
}  // namespace addin
