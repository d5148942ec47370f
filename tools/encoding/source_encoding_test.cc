// The --encoding conversions: what is converted, warned about and refused.
#include "tools/encoding/source_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/command_line/tool_error.h"

namespace tools {
namespace {

struct Result {
  std::string text;
  std::vector<std::string> warnings;
};

Result convert(std::string_view text, SourceEncoding encoding) {
  Result result;
  result.text = to_windows_1252(text, encoding, "in.txt",
                                [&](const std::string& w) { result.warnings.push_back(w); });
  return result;
}

TEST(SourceEncodingTest, Utf8IsConvertedToWindows1252) {
  const Result result = convert("\xEF\xBB\xBFma\xC3\xB1\x61na\tx\r\n\xE2\x82\xAC \xC3\x81lava\n",
                                SourceEncoding::kUtf8);
  EXPECT_EQ(result.text, "ma\xF1\x61na\tx\r\n\x80 \xC1lava\n");
  EXPECT_TRUE(result.warnings.empty());

  const struct {
    std::string text;
    std::string message;
  } refused[] = {
      {"ok\nma\xF1\x61na\n", "in.txt: line 2: not valid UTF-8"},
      {"ok\n\nk\xC3", "in.txt: line 3: not valid UTF-8"},
      {"\xE2\x88\x9E\n", "in.txt: line 1: a character that Windows-1252 lacks"},
  };
  for (const auto& c : refused) {
    try {
      convert(c.text, SourceEncoding::kUtf8);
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

  const Result utf8 =
      convert("ascii\n\nma\xC3\xB1\x61na\n\xC3\xA9\n", SourceEncoding::kWindows1252);
  EXPECT_EQ(utf8.text, "ascii\n\nma\xC3\xB1\x61na\n\xC3\xA9\n");
  ASSERT_EQ(utf8.warnings.size(), 1u);
  EXPECT_EQ(utf8.warnings[0].rfind(
                "in.txt: line 3: read as Windows-1252, but the file is valid UTF-8", 0),
            0u)
      << utf8.warnings[0];
  EXPECT_TRUE(convert("ascii only\n", SourceEncoding::kWindows1252).warnings.empty());
}

TEST(SourceEncodingTest, EncodingNames) {
  EXPECT_EQ(parse_encoding("UTF-8"), SourceEncoding::kUtf8);
  EXPECT_EQ(parse_encoding("utf8"), SourceEncoding::kUtf8);
  EXPECT_EQ(parse_encoding("Windows-1252"), SourceEncoding::kWindows1252);
  EXPECT_EQ(parse_encoding("cp1252"), SourceEncoding::kWindows1252);
  EXPECT_EQ(parse_encoding("latin1"), std::nullopt);
  EXPECT_EQ(encoding_option(std::nullopt), SourceEncoding::kWindows1252);
  EXPECT_THROW(encoding_option(std::string("")), UsageError);
}

}  // namespace
}  // namespace tools
