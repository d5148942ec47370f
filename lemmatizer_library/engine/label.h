// Labels and the process-wide label table. Every symbol a network's arcs carry is a label,
// known elsewhere by its label id: the index of the label in the table, given out in creation
// order from 0 without gaps, never reused or freed. An atomic label is one symbol, identified
// by its type and name (the package is stored but not compared); a tuple label is a sequence
// of atomic label ids (a pair: upper side, lower side), identified by its arity and components.
// At most 32768 labels exist; the next one is the fatal "Too many labels" error.
#ifndef ZZ_LEMMATIZER_ENGINE_LABEL_H_
#define ZZ_LEMMATIZER_ENGINE_LABEL_H_

#include <cstdint>
#include <cstdio>

#include "lemmatizer_library/engine/fat_str.h"
#include "lemmatizer_library/engine/hash_table.h"

namespace fst {

// A label id; -1 stands for no label wherever a routine can fail to find one.
using LabelId = std::int16_t;
constexpr LabelId kNoLabel = -1;
constexpr std::int32_t kMaxLabels = 32768;

// Types of atomic labels (and of the atoms read from a network file).
constexpr std::int32_t kIntegerLabel = 0;
constexpr std::int32_t kCharacterLabel = 1;
constexpr std::int32_t kStringLabel = 2;
constexpr std::int32_t kSymbolLabel = 3;

struct AtomicData {
  std::int32_t type;  // kIntegerLabel .. kSymbolLabel
  FatChar* package;   // the default package string itself for "KEYWORD"
  FatChar* name;      // the label's own copy
};

struct TupleData {
  LabelId* ids;  // `arity` atomic label ids; for a pair [0] upper, [1] lower
};

struct LABEL {
  LabelId id;
  std::int16_t arity;     // 1 atomic; 2 or more: tuple
  std::int32_t blocking;  // 1: the lookup's wildcard may not match this symbol
  union {
    AtomicData* atomic;  // arity 1
    TupleData* tuple;    // arity 2 or more
  } data;
};

struct LABEL_TABLE {
  HASH_TABLE* index;      // "Symbol names", 257 buckets: LABEL -> id
  std::int32_t count;     // labels made; the next id
  std::int32_t capacity;  // slots of `entries`
  std::int32_t step;      // growth of `entries`, 100
  LABEL** entries;        // by id
};

// Makes the label table when it does not exist yet: a step of the start-up (startup.h).
void MAKE_LABEL_TABLE();

// The label table, or null before the start-up (INIT_GLOBALS, startup.h).
LABEL_TABLE* label_table();

// The number of labels made (0 before the start-up).
std::int32_t label_count();

// The label of `id`, or null when no label has that id.
LABEL* id_to_label(LabelId id);

// Returns the id of the atomic label of `type` and `name`, made when absent (the name copied;
// no package, or one whose text is "KEYWORD", means the default package string).
LabelId intern_atomic_label(const FatChar* name, const FatChar* package, std::int32_t type);

// intern_atomic_label of `name` widened, the default package, type symbol.
LabelId INTERN_SYMBOL(const char* name);

// Returns the id of the tuple label of `arity` atomic components, made when absent. Requires
// an arity of 2 to 32767. A tuple component ("Tuple as a tuple constituent") and an id of no
// label ("Bad label id") are fatal.
LabelId INTERN_TUPLE_LABLE(const LabelId* ids, std::int32_t arity);

// Returns the id of the pair label (upper, lower), made when absent; a tuple label even when
// both sides are equal.
LabelId INTERN_PAIR_LABEL(LabelId upper, LabelId lower);

// Enters `label`, whose id must be the table's count, in the index and the entries.
LabelId INTERN_LABEL(LABEL* label);

// The id of the existing label, or -1.
LabelId FIND_ATOMIC_LABEL(const FatChar* name, const FatChar* package, std::int32_t type);
LabelId FIND_TUPLE_LABEL(const LabelId* ids, std::int32_t arity);

// The id of the first atomic label of that name in its hash chain, whatever its type, or -1.
LabelId FIND_LABEL_NAMED(const FatChar* name);

// The upper (component 0) or lower (component 1) side of a tuple label; an atomic label is its
// own sides. -1 for an id of no label.
LabelId LABEL_UPPER_ID(LabelId id);
LabelId LABEL_LOWER_ID(LabelId id);

// The label's arity; 0 for an id of no label.
std::int32_t LABEL_ARITY(LabelId id);

// Writes the printed form of the label through the I/O operations table: EPSILON "0", OTHER
// "?", an atomic label its name (PRINT_FAT_STR), a tuple "<" components joined by ":" ">".
// Returns the number of characters counted; 0 for an id of no label.
int PRINT_LABEL(LabelId id, std::FILE* stream);

// Hash and compare routines of the label index (keys are LABEL records).
std::uint32_t LABEL_HASH(const void* key);
int LABEL_COMPARE(const void* key, const void* entry_key);

// Hash and compare routines of fat-string keys (the keyword table).
std::uint32_t FAT_STR_KEY_HASH(const void* string);
int FAT_STR_KEY_COMPARE(const void* key, const void* entry_key);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_LABEL_H_
