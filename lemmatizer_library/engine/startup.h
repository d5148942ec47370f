// The engine's start-up, run once per process: the network heaps, the label table with its
// special labels, the keyword table, the earliest acceptable network file date and the heaps
// of the lookup's parse tries. Everything it makes lives until the process ends.
//
// All of it is ordinary process-global state of this static library, built with hidden
// visibility: each shared library that links the engine holds its own copy.
#ifndef ZZ_LEMMATIZER_ENGINE_STARTUP_H_
#define ZZ_LEMMATIZER_ENGINE_STARTUP_H_

#include <ctime>

#include "lemmatizer_library/engine/fat_str.h"
#include "lemmatizer_library/engine/heap.h"
#include "lemmatizer_library/engine/label.h"

namespace fst {

// Runs the start-up sequence the first time; every later call does nothing.
void INIT_GLOBALS();

// Enters `string` in the keyword table as both key and value.
void ENTER_KEYWORD(FatChar* string);

// The special labels, -1 until the start-up has run; then 0 to 6 in this order.
extern LabelId EPSILON;          // "**EPSILON**", the empty symbol
extern LabelId OTHER;            // "**OTHER**", any symbol outside a network's alphabet
extern LabelId DUMMY_SYMBOL;     // "**DUMMY_SYMBOL**"
extern LabelId BOUNDARY_SYMBOL;  // "**BOUNDARY_SYMBOL**"
extern LabelId ALTCHAIN_SYMBOL;  // "*ALTCHAIN*"
extern LabelId SPACE_SYMBOL;     // " "
extern LabelId STAR_SYMBOL;      // "*", the lookup's star

// The keywords, in the order the start-up makes them.
enum Keyword {
  kAuthors,
  kCharEncoding,
  kCharNames,
  kCompactedP,
  kCompoundHar,
  kCopyright,
  kDate,
  kDiacritics,
  kEqvVector,
  kFunction,
  kLanguage,
  kLiteralNames,
  kNetworkName,
  kNeutralLinkingChar,
  kOperation,
  kPostfixLinkingChar,
  kPrefixLinkingChar,
  kSavedSigma,
  kSigma,
  kSource,
  kStatus,
  kTags,
  kToolVersions,
  kTranscript,
  kType,
  kVectorizeN,
  kVersionString,
  kWordToFileposMap,
  kZero,
  kQuestionMark,
  kNil,
  kT,
  kOther,
  kInterlisp,
  kLisp,
  kKeyword,  // "KEYWORD", the default package string
  kKeywordCount
};

// The keyword string itself (shared: never free it), or null before the start-up.
FatChar* keyword(Keyword which);

// The default package string "KEYWORD" (the same string as keyword(kKeyword)).
FatChar* default_package();

// Returns whether `string` is itself one of the strings of the keyword table (the very string,
// not an equal copy).
bool is_keyword_string(const FatChar* string);

// The calendar time of 1 March 1990 00:00:00 local time, computed by mktime at the start-up;
// a network file dated no later (and not in the future) is refused.
std::time_t earliest_network_date();

// The heaps made by the start-up (null before it).
struct EngineHeaps {
  HEAP* networks;             // "Networks", one NETWORK a cell, 227 a block
  HEAP* alphabets;            // "Alphabets", one ALPHABET, 1365
  HEAP* states;               // "States", one STATE, 2048
  HEAP* arcs;                 // "Arcs", one ARC, 2730
  HEAP* arc_vectors;          // "Arc vectors", three pointers, 2730; only reset
  HEAP* parse_table_vectors;  // "Parse table vectors", one PARSE_TABLE, 5
  HEAP* parse_table_nodes;    // "Parse table nodes", one TRIE_NODE, 127
};
const EngineHeaps& engine_heaps();

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_STARTUP_H_
