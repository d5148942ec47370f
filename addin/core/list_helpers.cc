// List procedures over growable arrays of texts.
#include "addin/core/list_helpers.h"

#include "addin/core/addin_errors.h"
#include "platform/text/like.h"

namespace addin {

using platform::Text;

// This is a selection sort: each pass takes the first untaken item that is strictly longer than
// the best so far. The strict comparison keeps equal lengths in input order, so
// {"ab","c","de","fgh"} gives fgh, ab, de, c.
std::vector<Text> LuzeeneraOrdenatu(const std::vector<Text>& items, int16_t n) {
  // Only the first n items are read, so n must lie between 1 and the list size.
  if (n < 1 || static_cast<size_t>(n) > items.size()) {
    raise(kSubscriptOutOfRange);
  }
  std::vector<Text> sorted(n);
  std::vector<bool> taken(n, false);
  for (int k = 0; k < n; ++k) {
    int best = -1;
    size_t best_length = 0;
    for (int i = 0; i < n; ++i) {
      if (!taken[i] && items[i].size() > best_length) {
        best = i;
        best_length = items[i].size();
      }
    }
    // An empty item is never strictly longer than 0, so empties are never picked and stay in the
    // default-constructed slots at the end.
    if (best < 0) break;  // only empty items are left, and `sorted` holds empty texts already
    sorted[k] = items[best];
    taken[best] = true;
  }
  return sorted;
}

bool ZerrendanDago(std::u16string_view text, const std::vector<Text>& list) {
  for (const Text& pattern : list) {
    if (platform::like(text, pattern)) return true;
  }
  return false;
}

void ZerrendanGehitu(std::u16string_view text, std::vector<Text>& list) {
  if (!ZerrendanDago(text, list)) list.emplace_back(text);
}

bool HitzaDa(std::u16string_view text) {
  // An empty text is not a word, and any text of two or more characters is, whatever it contains.
  if (text.size() != 1) return text.size() > 1;
  // The single character is converted to Windows-1252 and only the ASCII letters A–Z and a–z pass,
  // so "é" is not a word.
  const unsigned char code = static_cast<unsigned char>(platform::to_ansi(text)[0]);
  return (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
}

}  // namespace addin
