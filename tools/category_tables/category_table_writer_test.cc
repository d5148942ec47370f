// Tests of the category table writer; the round trip through the add-in's reader is tested
// with the reader.
#include "tools/category_tables/category_table_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "addin/core/category_scrambling.h"

namespace category_tables {
namespace {

using ::testing::ElementsAre;

TEST(RecordsFromLinesTest, LinesWithCrLfAndEmptyLines) {
  EXPECT_THAT(records_from_lines("IZE\tiz.\r\n\nADJ\tizond.\tx\nEDL\t"),
              ElementsAre("IZE\tiz.", "ADJ\tizond.\tx", "EDL\t"));
  EXPECT_TRUE(records_from_lines("").empty());
}

TEST(RecordsFromLinesTest, LineWithoutTabNamesTheLine) {
  try {
    records_from_lines("IZE\tiz.\nADJ izond.\n");
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "line 2: no TAB between the tag and the label");
  }
}

TEST(EncodeRecordTest, LengthFieldThenScrambledBytes) {
  const std::string stored = encode_record("IZE\tiz.");
  ASSERT_EQ(stored.size(), 4u + 7u);
  EXPECT_EQ(stored.substr(0, 4), "0007");
  std::string record = stored.substr(4);
  EXPECT_NE(record, "IZE\tiz.");
  addin::scramble_category_record(record);
  EXPECT_EQ(record, "IZE\tiz.");

  // The key position starts again with every record.
  EXPECT_EQ(encode_table({"a\tb", "a\tb"}), encode_record("a\tb") + encode_record("a\tb"));
  EXPECT_EQ(encode_record(std::string(9999, 'x')).substr(0, 4), "9999");
  EXPECT_THROW(encode_record(std::string(10000, 'x')), std::invalid_argument);
}

}  // namespace
}  // namespace category_tables
