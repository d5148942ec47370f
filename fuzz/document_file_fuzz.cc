// Fuzz target of the word processor's document file reader: a file is read or, as UTF-8,
// refused with a data error; the document read is paragraphs ended by paragraph marks, without
// line feeds, its language spans lie inside its text in order and do not overlap, and the
// lines it names as UTF-8 are lines of the file, each once. The document is then opened in the
// word processor with its languages, as the command line opens it, and its whole text reads
// back.
//
// Input layout: byte 0 bit 0 the encoding (set: UTF-8, else Windows-1252); the rest is the file.
#include <cstdint>
#include <string_view>

#include "fuzz/support/check.h"
#include "fuzz/support/input_bytes.h"
#include "host/document_file.h"
#include "host/host_error.h"
#include "platform/word/application.h"
#include "platform/word/document.h"
#include "platform/word/range.h"

namespace {

constexpr char16_t kParagraphMark = 13;

void check_document(const host::DocumentText& document, std::string_view file) {
  const platform::Text& text = document.text;
  fuzzing::require(text.find(u'\n') == platform::Text::npos, "a line feed in the text");
  fuzzing::require(text.empty() || text.back() == kParagraphMark,
                   "the text does not end with a paragraph mark");
  int32_t covered = 0;
  for (const host::LanguageSpan& span : document.spans) {
    fuzzing::require(covered <= span.start && span.start <= span.end &&
                         span.end <= static_cast<int32_t>(text.size()),
                     "a language span outside the text or out of order");
    covered = span.end;
  }
  const std::size_t lines =
      static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')) + 1;
  std::size_t previous = 0;
  for (std::size_t line : document.utf8_lines) {
    fuzzing::require(previous < line && line <= lines, "a UTF-8 line that the file lacks");
    previous = line;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::InputBytes input(data, size);
  const host::Encoding encoding =
      (input.byte() & 1) != 0 ? host::Encoding::kUtf8 : host::Encoding::kWindows1252;
  host::DocumentText document;
  try {
    document = host::parse_document(input.rest(), encoding);
  } catch (const host::HostError&) {
    return 0;
  }
  check_document(document, input.rest());
  static const std::shared_ptr<platform::word::Application> word =
      platform::word::Application::Create();
  const auto opened = word->Documents()->Add(document.text, 1069);
  for (const host::LanguageSpan& span : document.spans) {
    opened->Range(span.start, span.end)->SetLanguageID(span.language);
  }
  const platform::Text content = opened->Content()->Text();
  fuzzing::require(content == document.text ||
                       (document.text.empty() && content == platform::Text(1, kParagraphMark)),
                   "the opened document holds another text");
  opened->Close();
  return 0;
}
