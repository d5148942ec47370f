// Reads word lists: one line per analysis, the surface form, a TAB and the analysis (for
// instance "etxeak\tIZE/etxe"); a form may stand on several lines. Texts are 8-bit and kept
// byte for byte. A CR before the line feed is dropped and empty lines are skipped.
#ifndef ZZ_TOOLS_NETWORK_WRITER_WORD_LIST_H_
#define ZZ_TOOLS_NETWORK_WRITER_WORD_LIST_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace network_writer {

struct WordEntry {
  std::string surface;
  std::string analysis;
  std::size_t line = 0;  // the entry's line in its list, 0 when it has none
};

// Returns the entries of `text` in their order. Raises WriteError naming and quoting the line
// when a line has no TAB or more than one, an empty form or analysis, or a 0 byte (a lookup's
// word cannot hold one).
std::vector<WordEntry> parse_word_list(std::string_view text);

// Raises WriteError naming and quoting the first entry whose analysis is not a lemmatizer's
// analysis item, a category tag, "/" and a lemma: the add-in could not take it apart.
void check_analyses(const std::vector<WordEntry>& entries);

// Returns a message naming the line for each form and each lemma (the analysis after its
// first "/", the whole analysis when it has none) that is not in the lemmatizer notation: a lookup
// never asks for such a form, and the add-in never finds such a lemma in the dictionary.
std::vector<std::string> notation_warnings(const std::vector<WordEntry>& entries);

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_WORD_LIST_H_
