// Network properties and their typed values (objects, sequences, symbols, byte blocks), and
// the freeing of all of them. Every record here comes from the engine's allocator (memory.h):
// readers allocate with it and these routines give back. Item arrays are expected zero-filled
// when made (allocate_zeroed), so that a value abandoned half read can be freed as it stands.
#ifndef ZZ_LEMMATIZER_ENGINE_PROPERTY_H_
#define ZZ_LEMMATIZER_ENGINE_PROPERTY_H_

#include <cstdint>

#include "lemmatizer_library/engine/fat_str.h"

namespace fst {

struct NETWORK;
struct OBJECT;
struct SEQUENCE;

// Object types.
constexpr std::int32_t kIntegerObject = 0;
constexpr std::int32_t kCharacterObject = 1;
constexpr std::int32_t kStringObject = 2;
constexpr std::int32_t kSymbolObject = 3;
constexpr std::int32_t kPairObject = 4;      // a sequence; a symbol pair (FSTPAIR) in alphabets
constexpr std::int32_t kSequenceObject = 5;  // a sequence
constexpr std::int32_t kByteBlockObject = 6;

// Sequence element types: the object types 0 to 6, and these two.
constexpr std::int32_t kObjectElements = -1;
constexpr std::int32_t kPackageSymbolElements = -3;

struct IO_SYMBOL {
  FatChar* package;
  FatChar* name;
};

struct BYTE_BLOCK {
  std::int32_t length;
  std::uint8_t* bytes;
};

// Element type -3: symbols of one package.
struct PACKAGE_SYMBOLS {
  FatChar* package;
  FatChar** names;  // `length` of the sequence
};

struct SEQUENCE {
  std::int32_t length;
  std::int32_t element_type;
  union {                              // by element type; null when there are none
    std::int32_t* integers;            // 0
    FatChar* characters;               // 1
    FatChar** strings;                 // 2
    IO_SYMBOL* symbols;                // 3: `length` pairs in the array itself
    SEQUENCE** sequences;              // 4, 5
    BYTE_BLOCK** byte_blocks;          // 6
    OBJECT** objects;                  // -1
    PACKAGE_SYMBOLS* package_symbols;  // -3: one record
    void* any;
  } items;
};

struct OBJECT {
  std::int32_t type;
  union {
    std::int32_t integer;    // 0
    FatChar character;       // 1
    FatChar* string;         // 2
    IO_SYMBOL* symbol;       // 3
    SEQUENCE* sequence;      // 4, 5
    BYTE_BLOCK* byte_block;  // 6
  } value;
};

struct PROP {
  FatChar* name;
  OBJECT* value;
  PROP* next;
};

// Sets the value of the property `name` (compared with FAT_STR_COMPARE) in place, or appends
// a new property at the end of the list. The network takes `name` and `value` over; when the
// property existed, the new `name` is given back (free_name) and the old value is freed.
// Out of memory is fatal ("ADD_PROP").
void ADD_PROP(NETWORK* network, FatChar* name, OBJECT* value);

// The value of the first property of that name, or null.
OBJECT* get_prop(const NETWORK* network, const FatChar* name);

// Unlinks the first property of that name and returns it, or null; the caller disposes of it
// (free_prop, or its value alone).
PROP* remove_prop(NETWORK* network, const FatChar* name);

// Gives back a fat string unless it is shared: one of the keyword table's strings itself, or
// the very name stored in the atomic symbol label of that name. Null is ignored.
void free_name(FatChar* string);

// Give back an object, a sequence, a property or every property of a network, with all they
// hold (strings by free_name). Null is ignored.
void free_obj(OBJECT* object);
void free_sequence(SEQUENCE* sequence);
void free_prop(PROP* entry);
void free_props(NETWORK* network);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_PROPERTY_H_
