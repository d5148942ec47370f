// Document files of the command line: bytes in Windows-1252, one paragraph a line (LF or CR LF),
// except a line "lang ID", which sets the Word language id of the paragraphs after it (up to the
// next such line). Paragraphs before the first such line take the default language.
#ifndef ZZ_HOST_DOCUMENT_FILE_H_
#define ZZ_HOST_DOCUMENT_FILE_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace host {

struct LanguageSpan {
  int32_t start;
  int32_t end;
  int32_t language;
};

struct DocumentText {
  platform::Text text;  // the paragraphs, each ended by a paragraph mark (code 13)
  std::vector<LanguageSpan> spans;
};

// Returns the document that `bytes` hold. A "lang" line whose id is not a number is taken as text.
DocumentText parse_document(std::string_view bytes);

}  // namespace host

#endif  // ZZ_HOST_DOCUMENT_FILE_H_
