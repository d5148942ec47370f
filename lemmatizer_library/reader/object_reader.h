// Readers of the typed values of a network file: strings, symbols, byte blocks, objects,
// sequences and the property list. Everything they make comes from the engine's allocator
// and is given back by the engine's free_obj, free_sequence and free_prop (engine/property.h);
// a reader that is abandoned half-way gives back what it had made.
//
//   string     a number n >= 0, then n 16-bit characters, high byte first
//   object     a number (the type), then: 0 a number; 1 two bytes, high first; 2 a string;
//              3 a package string and a name string; 4, 5 a sequence; 6 a byte block
//   sequence   a number (its length >= 0), a number (the element type), then the elements:
//              0 numbers; 1 two-byte characters; 2 strings; 3 (package, name) string pairs;
//              4, 5 sequences; 6 byte blocks; -1 objects; -3 one package string, then names
//              (nothing follows a length of 0)
//   byte block a number n >= 0, then n raw bytes
//
// Sequences nest at most kMaxSequenceNesting deep, so that no file can exhaust the call stack.
#ifndef ZZ_LEMMATIZER_READER_OBJECT_READER_H_
#define ZZ_LEMMATIZER_READER_OBJECT_READER_H_

#include <cstdint>
#include <memory>

#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/property.h"
#include "lemmatizer_library/reader/network_stream.h"

namespace fst {

constexpr int kMaxSequenceNesting = 100;

// Owners that give back a value of the engine when it is dropped.
struct FreeName {
  void operator()(FatChar* name) const { free_name(name); }
};
struct FreeObject {
  void operator()(OBJECT* object) const { free_obj(object); }
};
struct FreeSequence {
  void operator()(SEQUENCE* sequence) const { free_sequence(sequence); }
};
using NamePtr = std::unique_ptr<FatChar, FreeName>;
using ObjectPtr = std::unique_ptr<OBJECT, FreeObject>;
using SequencePtr = std::unique_ptr<SEQUENCE, FreeSequence>;

// Returns a new fat string. A negative length is fatal ("Negative string length").
FatChar* GET_FAT_STR(NetworkStream& stream);

// Returns a new symbol: its package string, then its name string.
IO_SYMBOL* GET_IO_SYMBOL(NetworkStream& stream);

// Returns a new byte block. A negative length is fatal ("Negative byte block length"); a
// block that the file cuts short warns "Read error" with the bytes read and keeps them.
BYTE_BLOCK* GET_BYTE_BLOCK(NetworkStream& stream);

// Returns a new object. A type outside 0 to 6 is fatal ("Illegal object type").
OBJECT* get_object(NetworkStream& stream);

// Returns a new sequence. A negative length ("Negative sequence length"), an element type
// outside the table ("Illegal sequence type") and nesting deeper than kMaxSequenceNesting
// ("Sequences nested too deeply") are fatal.
SEQUENCE* get_sequence(NetworkStream& stream);

// Reads `count` properties (name, then value) into the network's property list in order.
void get_props(NetworkStream& stream, NETWORK* network, std::int32_t count);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_READER_OBJECT_READER_H_
