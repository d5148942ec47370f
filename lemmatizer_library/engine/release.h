// The release of a loaded network file: what it gives back and what stays for the process.
#ifndef ZZ_LEMMATIZER_ENGINE_RELEASE_H_
#define ZZ_LEMMATIZER_ENGINE_RELEASE_H_

#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/network_vector.h"

namespace fst {

// Gives back the network cells of `first` and of every network of `others` (with their
// alphabets, properties, tries, range maps, arc blocks, `arc_labels` and transition tables),
// then `others` itself, then resets "States", "Arcs" and "Arc vectors", which gives up at once
// every state and arc of every loaded file. Labels, keywords and every heap stay. Either
// argument may be null. The caller frees its own record of the file (the lookup record).
void release_loaded_file(NETWORK* first, NV* others);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_RELEASE_H_
