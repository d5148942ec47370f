// What a lemmatizer's lookup can give back of a compiled word list. The lookup keeps an
// analysis of at most 199 bytes and joins a form's analyses with "," into an answer of at most
// 239 bytes, leaving out each analysis that does not fit; the writer reports what would be
// lost that way.
#ifndef ZZ_TOOLS_NETWORK_WRITER_LOOKUP_BOUNDS_H_
#define ZZ_TOOLS_NETWORK_WRITER_LOOKUP_BOUNDS_H_

#include <string>
#include <string_view>
#include <vector>

#include "tools/network_writer/network_description.h"
#include "tools/network_writer/word_list.h"

namespace network_writer {

// An analysis of a word list that a lookup of its form leaves out.
struct LostAnalysis {
  std::string form;
  std::string analysis;
  bool too_long = false;  // 200 bytes or more; else it would take the answer past 239 bytes
};

// Returns the upper texts of the accepting paths of `network` whose lower side spells `form`,
// one symbol per byte, in the order in which the lookup delivers them (depth first, in arc
// order). Requires a network whose atoms are named by single characters and that has no
// cycle.
std::vector<std::string> lookup_analyses(const Network& network, std::string_view form);

// Returns the analyses that a lookup of their form in `network`, compiled from `entries`,
// leaves out, by form in the order of their first entry and by analysis in the lookup's order.
std::vector<LostAnalysis> lost_analyses(const Network& network,
                                        const std::vector<WordEntry>& entries);

// Returns the message that names `lost`, its form and why it is left out, in UTF-8.
std::string describe(const LostAnalysis& lost);

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_LOOKUP_BOUNDS_H_
