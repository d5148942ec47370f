// Tests of reading document files and scripts.
#include "host/document_file.h"

#include <gtest/gtest.h>

#include "host/host_error.h"
#include "host/script.h"

namespace host {
namespace {

TEST(DocumentFile, LanguageLinesSetTheLanguageOfTheParagraphsAfterThem) {
  // Traced: "Kaixo\r" fills 0 to 6 with no span; the CR LF line "etxe" gives [6, 11) in 1069; \xA1
  // read as Windows-1252 gives ¡ in [11, 17); "lang x" is not a number, so it stays as text in the
  // third span under 3082.
  const DocumentText document =
      parse_document("Kaixo\nlang 1069\netxe\r\nlang 3082\n\xA1Hola!\nlang x\n");
  EXPECT_EQ(document.text, u"Kaixo\retxe\r¡Hola!\rlang x\r");
  ASSERT_EQ(document.spans.size(), 3u);
  EXPECT_EQ(document.spans[0].start, 6);
  EXPECT_EQ(document.spans[0].end, 11);
  EXPECT_EQ(document.spans[0].language, 1069);
  EXPECT_EQ(document.spans[1].start, 11);
  EXPECT_EQ(document.spans[1].language, 3082);
  EXPECT_EQ(document.spans[2].end, static_cast<int32_t>(document.text.size()));
  EXPECT_EQ(document.spans[2].language, 3082);
  EXPECT_TRUE(document.utf8_lines.empty());
}

TEST(DocumentFile, EncodingsAndTheLinesThatLookLikeUtf8) {
  struct Case {
    const char* bytes;
    Encoding encoding;
    std::u16string text;
    std::vector<size_t> utf8_lines;
  };
  const Case cases[] = {
      {"ma\xF1"
       "ana\n",
       Encoding::kWindows1252,
       u"mañana\r",
       {}},
      {"etxe\nma\xC3\xB1"
       "ana\nlang 3082\n\xC3\xB1\n",
       Encoding::kWindows1252,
       u"etxe\rmaÃ±ana\rÃ±\r",
       {2, 4}},
      {"\xEF\xBB\xBF"
       "ma\xC3\xB1"
       "ana\n",
       Encoding::kUtf8,
       u"mañana\r",
       {}},
      {"etxe\r\n\xE2\x82\xAC\r\n", Encoding::kUtf8, u"etxe\r€\r", {}},
  };
  for (const Case& c : cases) {
    const DocumentText document = parse_document(c.bytes, c.encoding);
    EXPECT_EQ(document.text, c.text) << c.bytes;
    EXPECT_EQ(document.utf8_lines, c.utf8_lines) << c.bytes;
  }
}

TEST(DocumentFile, NotUtf8ReadAsUtf8NamesTheLine) {
  // The three bad lines are a lead byte F1 followed by an ASCII letter, the overlong pair C0 AF,
  // and ED A0 80, which decodes to the surrogate 0xD800.
  for (const char* bytes : {"etxe\nma\xF1"
                            "ana\n",
                            "etxe\n\xC0\xAF\n", "etxe\n\xED\xA0\x80\n"}) {
    try {
      parse_document(bytes, Encoding::kUtf8);
      ADD_FAILURE() << bytes;
    } catch (const HostError& error) {
      // Comparing find with 0 checks only that the message starts with the prefix, leaving the
      // escaped bytes after it unchecked.
      EXPECT_EQ(std::string(error.what()).find("line 2 is not UTF-8: "), 0u) << error.what();
      EXPECT_EQ(error.status(), kDataStatus);
    }
  }
}

TEST(DocumentFile, EncodingNames) {
  EXPECT_EQ(encoding_named("UTF-8"), Encoding::kUtf8);
  EXPECT_EQ(encoding_named("utf8"), Encoding::kUtf8);
  EXPECT_EQ(encoding_named("Windows-1252"), Encoding::kWindows1252);
  EXPECT_EQ(encoding_named("cp1252"), Encoding::kWindows1252);
  EXPECT_EQ(encoding_named("latin1"), std::nullopt);
}

TEST(Script, AStepWrittenBackSplitsIntoItsWords) {
  const std::vector<std::vector<std::string>> steps = {
      {"open", "etxe eta casa", "1069"},
      {"type", "a\nrefresh menu"},
      {"type", "\"quoted\" \\ and\r"},
      {"find", ""},
      {"find", "#hash"},
      {"cursor", "3"},
  };
  // Each step must come back as the same words after step_source writes it as a line, including
  // spaces, newlines, quotes, backslashes, a CR, an empty word and a leading #.
  for (const auto& words : steps) {
    EXPECT_EQ(split_step(step_source(words)), words) << step_source(words);
  }
  EXPECT_EQ(step_source({"open", "a\nb"}), "open \"a\\nb\"");
}

TEST(Script, LinesCommentsAndTheByteOrderMark) {
  const std::vector<ScriptStep> steps =
      parse_script("\xEF\xBB\xBF# a comment\n\nstart\r\n  cursor 1\n");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].words, std::vector<std::string>{"start"});
  EXPECT_EQ(steps[0].line, 3u);
  EXPECT_EQ(steps[1].words, (std::vector<std::string>{"cursor", "1"}));
  EXPECT_EQ(steps[1].line, 4u);
  try {
    parse_script("start\nopen \"etxe\n");
    ADD_FAILURE();
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "line 2: unterminated text");
  }
}

}  // namespace
}  // namespace host
