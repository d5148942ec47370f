// Tests of reading document files.
#include "host/document_file.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(DocumentFile, LanguageLinesSetTheLanguageOfTheParagraphsAfterThem) {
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
}

}  // namespace
}  // namespace host
