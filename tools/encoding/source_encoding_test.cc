// The --encoding conversions: what is converted, warned about and refused.
#include "tools/encoding/source_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/command_line/tool_error.h"

namespace tools {
namespace {

// Holds the converted text and every warning, in the order warn was called.
struct Result {
  std::string text;
  std::vector<std::string> warnings;
};

// The fixed path "in.txt" lets the expected messages be written out in full.
Result convert(std::string_view text, SourceEncoding encoding) {
  Result result;
  result.text = to_windows_1252(text, encoding, "in.txt",
                                [&](const std::string& w) { result.warnings.push_back(w); });
  return result;
}

TEST(SourceEncodingTest, Utf8IsConvertedToWindows1252) {
  // The mark is dropped while tab and CRLF stay. ñ becomes 0xF1, € (E2 82 AC) becomes 0x80 and Á
  // becomes 0xC1. The 'a' is written as \x61 because "\xB1a" would read as one longer hex escape.
  const Result result = convert("\xEF\xBB\xBFma\xC3\xB1\x61na\tx\r\n\xE2\x82\xAC \xC3\x81lava\n",
                                SourceEncoding::kUtf8);
  EXPECT_EQ(result.text, "ma\xF1\x61na\tx\r\n\x80 \xC1lava\n");
  EXPECT_TRUE(result.warnings.empty());

  // The refused cases cover a raw 0xF1 byte (invalid UTF-8) and a sequence cut off at the end.
  // They also cover a lacking character after one that converts (only 日 is named, not the emoji
  // after it), and a surrogate pair needing five hex digits.
  const struct {
    std::string text;
    std::string message;
  } refused[] = {
      {"ok\nma\xF1\x61na\n", "in.txt: line 2: not valid UTF-8: \"ma\\xF1\x61na\""},
      {"ok\n\nk\xC3", "in.txt: line 3: not valid UTF-8: \"k\\xC3\""},
      {"ok\n\xE2\x88\x9E\n",
       "in.txt: line 2: a character that Windows-1252 lacks: \"\xE2\x88\x9E\" (U+221E)"},
      {"\xC3\xB1\xE6\x97\xA5\xF0\x9F\x98\x80",
       "in.txt: line 1: a character that Windows-1252 lacks: \"\xE6\x97\xA5\" (U+65E5)"},
      {"\xF0\x9F\x98\x80",
       "in.txt: line 1: a character that Windows-1252 lacks: "
       "\"\xF0\x9F\x98\x80\" (U+1F600)"},
  };
  for (const auto& c : refused) {
    try {
      convert(c.text, SourceEncoding::kUtf8);
      // Reached only when no ToolError was thrown, which counts as a failure.
      ADD_FAILURE() << c.message;
    } catch (const ToolError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(SourceEncodingTest, Windows1252IsKeptAndUtf8LookalikesAreWarnedAbout) {
  const Result plain = convert("ma\xF1\x61na\n", SourceEncoding::kWindows1252);
  EXPECT_EQ(plain.text, "ma\xF1\x61na\n");
  EXPECT_TRUE(plain.warnings.empty());
  // A file of plain ASCII gives no warnings at all.
  EXPECT_TRUE(convert("ascii only\n", SourceEncoding::kWindows1252).warnings.empty());

  // A Windows-1252 file with a few lines in UTF-8: each is named, with what it reads as.
  const std::string mixed = "etxe\tcasa\xF1\n\nma\xC3\xB1\x61na\nascii\n\xC3\xA9\n";
  const Result some = convert(mixed, SourceEncoding::kWindows1252);
  EXPECT_EQ(some.text, mixed);
  EXPECT_EQ(
      some.warnings,
      (std::vector<std::string>{
          "in.txt: line 3: valid UTF-8 read as Windows-1252: \"ma\xC3\x83\xC2\xB1\x61na\"",
          "in.txt: line 5: valid UTF-8 read as Windows-1252: \"\xC3\x83\xC2\xA9\"",
          "in.txt: 2 lines look like UTF-8 (give --encoding utf-8 if the file is meant so)"}));

  // Many such lines: the first five are named, and the count tells the rest.
  std::string many;
  for (int i = 0; i < 12; ++i) many += "\xC3\xB1\n";
  const Result lots = convert(many, SourceEncoding::kWindows1252);
  // Five named lines plus one summary make six warnings.
  ASSERT_EQ(lots.warnings.size(), 6u);
  EXPECT_EQ(lots.warnings[4].rfind("in.txt: line 5: ", 0), 0u);
  EXPECT_EQ(lots.warnings[5],
            "in.txt: 12 lines look like UTF-8 (give --encoding utf-8 if the file is meant so)");
}

TEST(SourceEncodingTest, EncodingNames) {
  EXPECT_EQ(parse_encoding("UTF-8"), SourceEncoding::kUtf8);
  EXPECT_EQ(parse_encoding("utf8"), SourceEncoding::kUtf8);
  EXPECT_EQ(parse_encoding("Windows-1252"), SourceEncoding::kWindows1252);
  EXPECT_EQ(parse_encoding("cp1252"), SourceEncoding::kWindows1252);
  EXPECT_EQ(parse_encoding("latin1"), std::nullopt);
  EXPECT_EQ(encoding_option(std::nullopt), SourceEncoding::kWindows1252);
  // A present but empty value names no encoding.
  EXPECT_THROW(encoding_option(std::string("")), UsageError);
}

}  // namespace
}  // namespace tools
