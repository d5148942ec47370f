// Compiles word list entries into a transducer: the lower side of each path spells a surface
// form and the upper side one of its analyses, one symbol per byte. The two texts are paired
// position by position; where one is shorter its side is EPSILON (a pair whose sides are
// equal is the atom itself). The paths are merged into a trie and equal subtrees are shared,
// so the network is deterministic over its labels and acyclic. The arcs of a state keep the
// order in which the entries first used them, and a lookup delivers its results in arc
// order: the analyses of a form come in list order unless an entry of another form made a
// shared arc first. Repeated entries give one path.
#ifndef ZZ_TOOLS_NETWORK_WRITER_WORD_NETWORK_H_
#define ZZ_TOOLS_NETWORK_WRITER_WORD_NETWORK_H_

#include <vector>

#include "tools/network_writer/network_description.h"
#include "tools/network_writer/word_list.h"

namespace network_writer {

// Returns the network of `entries`: atoms are symbols of the package "KEYWORD" named by one
// byte each, labels have arity 2 and the most used labels have the smallest indexes. Raises
// WriteError when there are no entries.
Network compile_word_network(const std::vector<WordEntry>& entries);

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_WORD_NETWORK_H_
