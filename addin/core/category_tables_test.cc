// Tests of the category tables, on files made by the category table writer.
#include "addin/core/category_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "addin/core/languages.h"
#include "addin/core/lemma_categories.h"
#include "addin/core/module_state.h"
#include "platform/errors/runtime_error_matchers.h"
#include "tools/category_tables/category_table_writer.h"

namespace addin {
namespace {

using platform::RaisesRuntimeError;
using platform::T;

class CategoryTablesTest : public ::testing::Test {
 protected:
  CategoryTablesTest() {
    folder_ = std::filesystem::temp_directory_path() /
              ("category_tables_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    AddInKarpeta = T(folder_.string());
  }
  ~CategoryTablesTest() override {
    std::filesystem::remove_all(folder_);
    AddInKarpeta.clear();
  }

  void write(const char* name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  void write_tables(const std::vector<std::string>& basque,
                    const std::vector<std::string>& spanish) {
    write("EUKat03.txt", category_tables::encode_table(basque));
    write("ESKat03.txt", category_tables::encode_table(spanish));
  }

  std::filesystem::path folder_;
  TrbKatBatKlasea tables_;
};

TEST_F(CategoryTablesTest, ReadsBothFiles) {
  write_tables({"IZE\tiz.", "ADJ\tizond.\textra", "IZE\tsecond", "EDL\t"},
               {"IZE\ts.", "Trb5\t\n\r\x1A"});
  EXPECT_FALSE(tables_.Kargatuak());
  tables_.Kargatu();
  ASSERT_TRUE(tables_.Kargatuak());
  const platform::Dictionary& eus = *tables_.Eus();
  const platform::Dictionary& gaz = *tables_.Gaz();
  EXPECT_EQ(eus.Item(u"IZE"), u"iz.");     // the first record of a tag wins
  EXPECT_EQ(gaz.Item(u"IZE"), u"s.");      // a tag of both files has a label in each
  EXPECT_EQ(eus.Item(u"ADJ"), u"izond.");  // a third field is ignored
  EXPECT_EQ(eus.Item(u"ize"), u"");        // letter case counts
  EXPECT_TRUE(eus.Exists(u"EDL"));
  EXPECT_EQ(eus.Count(), 3);
  // Key characters at their own positions are stored as zero bytes; line ends and 0x1A are
  // plain characters of the record.
  EXPECT_EQ(gaz.Item(u"Trb5"), T("\n\r\x1A"));
}

TEST_F(CategoryTablesTest, EmptyFilesGiveEmptyTables) {
  write_tables({}, {});
  tables_.Kargatu();
  EXPECT_TRUE(tables_.Kargatuak());
  EXPECT_EQ(tables_.Eus()->Count(), 0);
  EXPECT_EQ(tables_.Gaz()->Count(), 0);
}

TEST_F(CategoryTablesTest, DeskargatuDropsAndKargatuStartsAgain) {
  write_tables({"IZE\tiz."}, {"IZE\ts."});
  tables_.Kargatu();
  tables_.Deskargatu();
  EXPECT_FALSE(tables_.Kargatuak());
  EXPECT_EQ(tables_.Eus(), nullptr);
  write_tables({"ADJ\tizond."}, {});
  tables_.Kargatu();
  EXPECT_FALSE(tables_.Eus()->Exists(u"IZE"));
  EXPECT_EQ(tables_.Eus()->Item(u"ADJ"), u"izond.");
}

TEST_F(CategoryTablesTest, MissingFileRaisesAndKeepsWhatWasRead) {
  write("EUKat03.txt", category_tables::encode_table({"IZE\tiz."}));
  EXPECT_THAT([&] { tables_.Kargatu(); }, RaisesRuntimeError(53));
  EXPECT_TRUE(tables_.Kargatuak());
  EXPECT_EQ(tables_.Eus()->Item(u"IZE"), u"iz.");
  EXPECT_EQ(tables_.Gaz()->Count(), 0);

  std::filesystem::remove(folder_ / "EUKat03.txt");
  EXPECT_THAT([&] { tables_.Kargatu(); }, RaisesRuntimeError(53));
  EXPECT_EQ(tables_.Eus()->Count(), 0);
}

TEST_F(CategoryTablesTest, DamagedFirstRecordRaises) {
  struct Case {
    std::string basque;
    int32_t error;
  } cases[] = {
      {"00x7" + category_tables::encode_record("IZE\tiz."), 13},
      {"07", 13},
      {category_tables::encode_record("IZE iz.") + category_tables::encode_record("A\ta"), 9},
      {"0000", 9},
      {"0009", 9},  // the file ends before the record
  };
  for (const Case& c : cases) {
    write("EUKat03.txt", c.basque);
    write("ESKat03.txt", category_tables::encode_table({"IZE\ts."}));
    EXPECT_THAT([&] { tables_.Kargatu(); }, RaisesRuntimeError(c.error)) << c.basque;
    EXPECT_EQ(tables_.Gaz()->Count(), 0);  // the Spanish file is not read
  }
}

TEST_F(CategoryTablesTest, DamagedLaterRecordIsSkipped) {
  using category_tables::encode_record;
  write("EUKat03.txt", encode_record("IZE\tiz.") +
                           encode_record("IZE") +  // no TAB: would not change IZE anyway
                           "zz9z" +                // a length field that is no number
                           encode_record("ADJ\tizond.") + encode_record("ADB") +
                           encode_record("ADB\tadb.") + "0040" + encode_record("X\tx"));
  write("ESKat03.txt", "");
  tables_.Kargatu();
  const platform::Dictionary& eus = *tables_.Eus();
  EXPECT_EQ(eus.Item(u"IZE"), u"iz.");
  EXPECT_EQ(eus.Item(u"ADJ"), u"izond.");
  EXPECT_EQ(eus.Item(u"ADB"), u"adb.");
  // A length that runs past the end takes the rest of the file as one record, here one without
  // a TAB once unscrambled, so it is skipped too.
  EXPECT_FALSE(eus.Exists(u"X"));
  EXPECT_EQ(eus.Count(), 3);
}

TEST_F(CategoryTablesTest, AggregationReadsTheTableOfTheLanguage) {
  write_tables({"IZE\tiz."}, {"IZE\ts."});
  KategoriaTaulak().Kargatu();
  const std::u16string list = u"IZE/etxe";
  UnekoHizkuntza = 1069;
  EXPECT_EQ(aggregate_lemma_categories(list).Item(u"etxe"), u"iz.");
  UnekoHizkuntza = 3082;
  EXPECT_EQ(aggregate_lemma_categories(list).Item(u"etxe"), u"s.");
  UnekoHizkuntza = 1033;
  EXPECT_EQ(aggregate_lemma_categories(list).Item(u"etxe"), u"");
  UnekoHizkuntza = 0;
  KategoriaTaulak().Deskargatu();
}

}  // namespace
}  // namespace addin
