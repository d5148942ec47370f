// Writes the typed values of a network record: objects, sequences, the property list and
// the label alphabet, in the encodings of byte_encoding.h.
#ifndef ZZ_TOOLS_NETWORK_WRITER_OBJECT_WRITER_H_
#define ZZ_TOOLS_NETWORK_WRITER_OBJECT_WRITER_H_

#include <vector>

#include "tools/network_writer/byte_encoding.h"
#include "tools/network_writer/network_description.h"

namespace network_writer {

// Appends an object: its type as a number, then its value (a number; a character high byte
// first; a string; a symbol's package and name; a sequence; a byte block's length and bytes).
void write_object(Bytes& out, const Object& object);

// Appends the sequence held by `sequence` (its length, its element type, then the elements
// when there are any; for element type -3 the one package comes before the names). Raises
// WriteError when an element does not match the element type.
void write_sequence(Bytes& out, const Object& sequence);

// Appends the property count and each property's name and value.
void write_properties(Bytes& out, const std::vector<Property>& properties);

// Appends the atoms sequence, the label count, the arity and the labels' atom indexes.
// Raises WriteError when a label does not have `arity` components (one for arity 1).
void write_alphabet(Bytes& out, const Alphabet& alphabet);

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_OBJECT_WRITER_H_
