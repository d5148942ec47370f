// Fuzz target of the words that a lookup takes from document text: the candidate words at the
// cursor or of a selection (the word, the hyphenated compound), and their lemmatizer notation.
// The candidates are one or two, each trimmed of its spaces; every candidate and every piece
// of the text goes into the notation and back, and where the notation has an escape for all
// that the text holds (no 8, no 9, no apostrophe before a plain vowel, and a letter case that
// goes there and back), decoding gives the text again.
//
// Input layout: bytes 0-1 and 2-3 the selection's start and end, little-endian, each modulo
// the document's length + 1; byte 4 bit 0 the document's language (set: Spanish, else Basque);
// the rest is a document file in Windows-1252 (host/document_file.h).
#include <cstdint>

#include "addin/core/notation.h"
#include "addin/popup/candidate_words.h"
#include "fuzz/support/check.h"
#include "fuzz/support/input_bytes.h"
#include "host/document_file.h"
#include "host/host_error.h"
#include "platform/errors/runtime_error.h"
#include "platform/word/application.h"
#include "platform/word/document.h"
#include "platform/word/range.h"

namespace {

constexpr std::u16string_view kUnescaped = u"89";
constexpr std::u16string_view kPlainVowels = u"aeiou";

// Whether the notation of `text` decodes to `text`.
bool notation_has_escapes_for(const platform::Text& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (kUnescaped.find(c) != std::u16string_view::npos) return false;
    if (c == u'\'' && i + 1 < text.size() &&
        kPlainVowels.find(text[i + 1]) != std::u16string_view::npos) {
      return false;
    }
    const platform::Text lower = platform::to_lower(std::u16string_view(&text[i], 1));
    if (lower.size() != 1 ||
        (lower[0] != c && platform::to_upper(lower) != std::u16string_view(&c, 1))) {
      return false;
    }
  }
  return true;
}

void check_notation(const platform::Text& text) {
  const platform::Text written = addin::Kodetu(text);
  const platform::Text decoded = addin::Deskodetu(written);
  addin::Deskodetu(text);
  addin::Kodetu(platform::to_lower(text));
  if (notation_has_escapes_for(text)) {
    fuzzing::require(decoded == text, "the notation does not decode to its text");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::InputBytes input(data, size);
  const uint16_t start = input.int16();
  const uint16_t end = input.int16();
  const int32_t language = (input.byte() & 1) != 0 ? 3082 : 1069;
  host::DocumentText document;
  try {
    document = host::parse_document(input.rest());
  } catch (const host::HostError&) {
    return 0;  // a document line the host refuses, named in its message
  }
  check_notation(document.text);

  static const std::shared_ptr<platform::word::Application> word =
      platform::word::Application::Create();
  const auto opened = word->Documents()->Add(document.text, language);
  const auto length = static_cast<int32_t>(opened->Content()->Text().size());
  word->Selection()->SetRange(start % (length + 1), end % (length + 1));
  try {
    const std::vector<platform::Text> candidates = addin::candidate_words(*word);
    fuzzing::require(candidates.size() == 1 || candidates.size() == 2,
                     "neither one nor two candidates");
    for (const platform::Text& candidate : candidates) {
      fuzzing::require(platform::trim(candidate) == candidate, "a candidate with spaces around");
      check_notation(candidate);
    }
  } catch (const platform::RuntimeError&) {
  }
  opened->Close();
  return 0;
}
