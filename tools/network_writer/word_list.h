// Reads word lists: one line per analysis, the surface form, a TAB and the analysis (for
// instance "etxeak\tIZE/etxe"); a form may stand on several lines. Texts are 8-bit and kept
// byte for byte. A CR before the line feed is dropped and empty lines are skipped.
#ifndef ZZ_TOOLS_NETWORK_WRITER_WORD_LIST_H_
#define ZZ_TOOLS_NETWORK_WRITER_WORD_LIST_H_

#include <string>
#include <string_view>
#include <vector>

namespace network_writer {

struct WordEntry {
  std::string surface;
  std::string analysis;
};

// Returns the entries of `text` in their order. Raises WriteError naming the line when a
// line has no TAB or more than one, an empty form or analysis, or a 0 byte (a lookup's
// word cannot hold one).
std::vector<WordEntry> parse_word_list(std::string_view text);

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_WORD_LIST_H_
