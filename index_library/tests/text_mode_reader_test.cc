// Text-mode reading of data files.
#include "index_library/src/text_mode_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const unsigned char* bytes_of(const std::string& stored) {
  return reinterpret_cast<const unsigned char*>(stored.data());
}

// Returns every character delivered from `stored`, the bytes up to the end of a file, until
// the end of the stream.
std::string deliver(const std::string& stored) {
  std::string delivered;
  char out[64];
  for (std::size_t count = 1; count <= sizeof out; ++count) {
    if (!itzdic03::text_mode_read(bytes_of(stored), stored.size(), out, count)) break;
    delivered.assign(out, count);
  }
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
      {"\r\n\r\n", "\n\n"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"\xAC\xFF\xFE", "\xAC\xFF\xFE"},
  };
  for (const auto& c : cases) EXPECT_EQ(deliver(c.stored), c.delivered) << c.stored;
}

TEST(TextModeReader, ReadsExactlyTheCountOrReportsTheShortfall) {
  // The bytes from a position to the end of the file: positions are byte offsets as stored.
  const std::string stored = "abc\r\ndef\x1Aghi";
  const auto from = [&](std::size_t at) { return stored.substr(at); };
  char out[16];
  ASSERT_TRUE(itzdic03::text_mode_read(bytes_of(stored), stored.size(), out, 3));
  EXPECT_EQ(std::string(out, 3), "abc");
  ASSERT_TRUE(itzdic03::text_mode_read(bytes_of(from(3)), from(3).size(), out, 4));
  EXPECT_EQ(std::string(out, 4), "\ndef");
  ASSERT_TRUE(itzdic03::text_mode_read(bytes_of(from(4)), from(4).size(), out, 4));
  EXPECT_EQ(std::string(out, 4), "\ndef");  // a position inside the pair starts at its LF
  EXPECT_FALSE(itzdic03::text_mode_read(bytes_of(from(5)), from(5).size(), out, 4));  // 0x1A
  EXPECT_FALSE(itzdic03::text_mode_read(bytes_of(from(9)), from(9).size(), out, 4));  // the end
  EXPECT_TRUE(itzdic03::text_mode_read(bytes_of(from(9)), 0, out, 0));
}

TEST(TextModeReader, TwoStoredBytesACharacterAreEnough) {
  // A window of text_mode_stored_size(count) bytes cut from a longer file delivers what the
  // whole file delivers: the LF after a last CR is inside the window.
  const struct {
    std::string file;
    std::size_t count;
    std::string delivered;
  } cases[] = {
      {"\r\n\r\n\r\nxyz", 3, "\n\n\n"},
      {"ab\r\nxyz", 3, "ab\n"},
      {"a\r\nxyz", 2, "a\n"},
      {"\r\r\nxyz", 2, "\r\n"},
  };
  for (const auto& c : cases) {
    const std::size_t window = itzdic03::text_mode_stored_size(c.count);
    ASSERT_LE(window, c.file.size());
    char out[16];
    ASSERT_TRUE(itzdic03::text_mode_read(bytes_of(c.file), window, out, c.count)) << c.file;
    EXPECT_EQ(std::string(out, c.count), c.delivered) << c.file;
  }
}

}  // namespace
