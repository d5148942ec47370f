// Candidate words at the cursor. Words are the host's: a hyphen between two words is a word of
// its own, and a word's text includes the spaces after it, so a hyphen followed by a space is
// not "-" and spaces inside a compound stay.
#include "addin/popup/candidate_words.h"

#include <memory>

#include "addin/core/addin_errors.h"

namespace addin {
namespace {

using platform::word::kUnitWord;
using platform::word::Range;

constexpr char16_t kHyphen[] = u"-";

std::shared_ptr<Range> first_word(const Range& range) { return range.Words()->First(); }

// Returns the compound of the words on both sides of the hyphen `hyphen`.
platform::Text compound_around(const Range& hyphen) {
  return platform::trim(first_word(*hyphen.Previous(kUnitWord, 1))->Text() + kHyphen +
                        first_word(*hyphen.Next(kUnitWord, 1))->Text());
}

}  // namespace

std::vector<platform::Text> candidate_words(platform::word::Application& word) {
  auto selection = word.Selection();
  if (selection->Start() != selection->End()) return {platform::trim(selection->Text())};

  const platform::Text after_cursor = selection->Text();
  if (after_cursor.empty()) {
    raise(kInvalidCall);  // the character code of an empty text
  }
  std::shared_ptr<Range> cursor_word;
  if (after_cursor[0] == platform::word::kParagraphMark) {
    cursor_word = first_word(*selection->Previous(kUnitWord, 1));
    cursor_word->Select();
    selection = word.Selection();
  } else {
    cursor_word = first_word(*selection);
  }

  const std::shared_ptr<Range> selected_word = first_word(*selection);
  std::vector<platform::Text> candidates = {platform::trim(selected_word->Text())};
  platform::Text compound;
  const auto sentence = selection->Sentences()->First();
  if (cursor_word->End() != sentence->End()) {
    auto hyphen = first_word(*cursor_word->Next(kUnitWord, 1));
    if (hyphen->Text() == kHyphen) compound = compound_around(*hyphen);
  }
  if (selected_word->Start() != sentence->Start()) {
    auto hyphen = first_word(*selected_word->Previous(kUnitWord, 1));
    if (hyphen->Text() == kHyphen) compound = compound_around(*hyphen);
  }
  if (!compound.empty()) candidates.push_back(compound);
  return candidates;
}

}  // namespace addin
