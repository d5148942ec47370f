// Text-mode reading of data files.
#include "index_library/src/text_mode_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Returns every character delivered from `stored` until the end of the stream.
std::string deliver(const std::string& stored) {
  std::FILE* stream = fmemopen(const_cast<char*>(stored.data()), stored.size(), "rb");
  std::string delivered;
  for (int c; (c = itzdic03::text_mode_getc(stream)) != EOF;) delivered += static_cast<char>(c);
  std::fclose(stream);
  return delivered;
}

TEST(TextModeReader, DeliversAsTextModeDoes) {
  const struct {
    std::string stored, delivered;
  } cases[] = {
      {"abc", "abc"},
      {"a\r\nb", "a\nb"},
      {"a\r\r\nb", "a\r\nb"},
      {"a\rb", "a\rb"},
      {"a\r", "a\r"},
      {"a\n\rb", "a\n\rb"},
      {"ab\x1A"
       "cd",
       "ab"},
      {"a\r\x1A"
       "b",
       "a\r"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"\xAC\xFF\xFE", "\xAC\xFF\xFE"},
  };
  for (const auto& c : cases) EXPECT_EQ(deliver(c.stored), c.delivered) << c.stored;
}

TEST(TextModeReader, ReadsExactlyTheCountOrReportsTheShortfall) {
  std::string stored = "abc\r\ndef\x1Aghi";
  std::FILE* stream = fmemopen(stored.data(), stored.size(), "rb");
  char out[16];
  ASSERT_TRUE(itzdic03::text_mode_read(stream, out, 3));
  EXPECT_EQ(std::string(out, 3), "abc");
  ASSERT_TRUE(fseeko(stream, 3, SEEK_SET) == 0);  // positions are byte offsets as stored
  ASSERT_TRUE(itzdic03::text_mode_read(stream, out, 4));
  EXPECT_EQ(std::string(out, 4), "\ndef");
  ASSERT_TRUE(fseeko(stream, 5, SEEK_SET) == 0);
  EXPECT_FALSE(itzdic03::text_mode_read(stream, out, 4));  // 0x1A ends the stream
  ASSERT_TRUE(fseeko(stream, 9, SEEK_SET) == 0);
  EXPECT_FALSE(itzdic03::text_mode_read(stream, out, 4));  // the file ends
  std::fclose(stream);
}

}  // namespace
