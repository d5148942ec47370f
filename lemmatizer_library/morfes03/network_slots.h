// The lemmatizer's network slots: five slots, each empty or holding one loaded network file
// as a lookup record, and the lookups that join the texts of all accepting paths with ",".
// The exports of morfes03 and morfeu03 (lemmatizer_exports.cc) are built on these, slot 1
// only. All state is process-global; one call at a time.
#ifndef ZZ_LEMMATIZER_MORFES03_NETWORK_SLOTS_H_
#define ZZ_LEMMATIZER_MORFES03_NETWORK_SLOTS_H_

#include <cstdint>

#include "lemmatizer_library/engine/label.h"

namespace fst {

constexpr std::int32_t kSlotCount = 5;
// The text of one accepting path: at most 199 bytes and a NUL.
constexpr std::int32_t kOneResultBytes = 200;
// The joined results of one lookup: at most 239 bytes and a NUL.
constexpr std::int32_t kJoinedResultBytes = 240;
// The answer of a lookup that finds no analysis.
inline constexpr char kNotFoundText[] = "Ez du lema aurkitu";

// Loads the network file at `path` ("\" is read as "/") into `slot` (1 to 5). Returns 1 when
// it was loaded, else 0, leaving the slot empty. The first load after the start or after a
// release starts afresh (empty slots, the lookup's start-up). A slot that already holds a
// file is first emptied by RELEASE_ALL, since the release of one file also gives up the
// states and arcs of every other. A fatal error of the reader or the lookup record is
// answered 0; its line has been written on the error stream.
std::int32_t LOAD_NETWORK_FILE(const char* path, std::int32_t slot);

// Looks `word` up in the file of `slot` and joins the analyses into `result_buffer`, which
// must hold kJoinedResultBytes bytes. Returns the number of analyses joined; 0 for a slot
// outside 1 to 5 or an empty one (the buffer is then untouched). A fatal error of the lookup
// propagates as FatalError.
std::int32_t LOOKUP_WORD(std::int32_t slot, const char* word, char* result_buffer);

// Releases every slot's file and returns the library to its empty state. Returns 1.
std::int32_t RELEASE_ALL();

// The result callback of LOOKUP_WORD: joins the upper text of the path ending at `path_end`
// into the result buffer, after a "," when a result is already there. A text of 200 bytes or
// more, or one that would take the joined text past 239 bytes, is left out and not counted.
void JOIN_RESULT(const LabelId* path_end);

// The lemmatizer result of `word` in slot 1: a new counted automation string of the joined
// analyses, or of kNotFoundText when there are none or the lookup met a fatal error, whose
// counted length is the text's length plus one (its NUL). Null only when memory is short.
char* LEMMATIZE_WORD(const char* word);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_MORFES03_NETWORK_SLOTS_H_
