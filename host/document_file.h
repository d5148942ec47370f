// Document files of the command line: one paragraph a line (LF or CR LF), except a line
// "lang ID", which sets the Word language id of the paragraphs after it (up to the next such
// line). Paragraphs before the first such line take the default language. The bytes are
// Windows-1252 (the system's code page, the default) or UTF-8, as the caller says; a UTF-8
// file may begin with a byte-order mark.
#ifndef ZZ_HOST_DOCUMENT_FILE_H_
#define ZZ_HOST_DOCUMENT_FILE_H_

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace host {

enum class Encoding { kWindows1252, kUtf8 };

// Returns the encoding named `name` ("windows-1252", "cp1252", "utf-8" or "utf8", in any
// letter case), or nothing.
std::optional<Encoding> encoding_named(std::string_view name);

struct LanguageSpan {
  int32_t start;
  int32_t end;
  int32_t language;
};

struct DocumentText {
  platform::Text text;  // the paragraphs, each ended by a paragraph mark (code 13)
  std::vector<LanguageSpan> spans;
  // Read as Windows-1252: the lines (from 1) that are well-formed UTF-8 with bytes beyond
  // ASCII, which were most likely written in UTF-8.
  std::vector<size_t> utf8_lines;
};

// Returns the document that `bytes` hold. A "lang" line whose id is not a number is taken as
// text. Throws HostError (a data error) naming the line of a "lang" id below 0 or past 32
// bits, and, read as UTF-8, the first line that is not UTF-8.
DocumentText parse_document(std::string_view bytes, Encoding encoding = Encoding::kWindows1252);

}  // namespace host

#endif  // ZZ_HOST_DOCUMENT_FILE_H_
