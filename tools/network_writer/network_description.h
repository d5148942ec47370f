// The network writer's own description of a network file: a header and network records held
// close to their encoding in the file, independent of the lemmatizer engine's types. Tests
// fill one in, write it with network_file_writer.h and read the bytes back with the reader.
#ifndef ZZ_TOOLS_NETWORK_WRITER_NETWORK_DESCRIPTION_H_
#define ZZ_TOOLS_NETWORK_WRITER_NETWORK_DESCRIPTION_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lemmatizer_library/reader/network_format.h"
#include "tools/network_writer/byte_encoding.h"

namespace network_writer {

// A typed value: a property value, a sequence element or an atom. Only the fields of its
// type are written.
struct Object {
  // 0 integer, 1 character, 2 string, 3 symbol, 4 and 5 sequence, 6 byte block. Any other
  // type is written as its number followed by `bytes` raw (for damaged files).
  int32_t type = 0;
  int32_t integer = 0;
  char16_t character = 0;
  std::u16string text;     // a string; the name of a symbol
  std::u16string package;  // the package of a symbol
  // A sequence: the element type (0 to 6, -1 objects, -3 symbols of one package) and the
  // elements, each an Object of that type (symbols for -3, all of one package; any Object
  // for -1; sequences for 4 and 5). An element type outside these writes no elements.
  int32_t element_type = 0;
  std::vector<Object> items;
  Bytes bytes;  // a byte block; the raw bytes of an unknown type
};

Object make_integer(int32_t value);
Object make_character(char16_t value);
Object make_string(std::u16string text);
Object make_symbol(std::u16string package, std::u16string name);
// A sequence object of object type `type` (4 or 5).
Object make_sequence(int32_t element_type, std::vector<Object> items, int32_t type = 5);
Object make_byte_block(Bytes bytes);
// An object of a type outside 0 to 6: its type number, then `bytes` as they stand.
Object make_raw_object(int32_t type, Bytes bytes);
// A sequence (type 5) of strings, the form of "SAVED-SIGMA" and "BLOCKING-SYMBOLS".
Object make_string_sequence(const std::vector<std::u16string>& texts);
// A sequence of element type -3: symbols of one package.
Object make_symbol_sequence(std::u16string package, const std::vector<std::u16string>& names);
// The symbol NIL of the package "LISP": a "SAVED-SIGMA" that leaves a network without sigma.
Object make_lisp_nil();

struct Property {
  std::u16string name;
  Object value;
};

// The label alphabet: the atoms (indexes 2, 3, ... name the elements of `atoms`; 0 is
// EPSILON and 1 OTHER), then the labels, each `arity` atom indexes (-1 is OTHER in a
// component of a label of arity above 1). A label's position is its label index.
struct Alphabet {
  Object atoms = make_sequence(2, {});  // written as a sequence: element type and elements
  int32_t arity = 1;
  std::vector<std::vector<int32_t>> labels;
};

struct Arc {
  int32_t label = 0;        // label index into the alphabet's labels
  int32_t destination = 0;  // index into the network's states
};

struct State {
  bool final = false;
  std::vector<Arc> arcs;  // in the order in which the reader adds them
};

// Stored flag bits of a network record. The writer sets kStartFinal, kCompacted and kTabular
// from the description and ignores them in Network::flags.
namespace stored_flag = network_format::stored_flag;

// Block types of a compacted arc block that are not byte-coded.
inline constexpr uint8_t kBlockTypeWordCoded = network_format::kWordCodedBlock;
inline constexpr uint8_t kBlockTypeUnsupported = network_format::kUnsupportedBlock;

// Arcs written as one compacted block. Types 0 to 4 and "c" are encoded from the network's
// states, `padding` filler bytes after the type byte moving every state's offset; any other
// type (such as "d") is the type byte followed by `payload`, with the start offset 1.
struct CompactedArcs {
  uint8_t block_type = 0;
  Bytes payload;
  uint32_t padding = 0;
};

// One label of a transition table's alphabet: kind 1 is one symbol named `upper`; any other
// kind is the pair `upper`:`lower`. Names are 8-bit text without 0 bytes; the reader takes
// at most 48 bytes, so a longer name makes a table that the reader refuses.
struct TableLabel {
  uint16_t kind = 1;
  std::string upper;
  std::string lower;
};

// A transition table, written little-endian after the record of a tabular network. Bit 0 of
// `form_flags` selects the four-array layout (the last three arrays must then be empty).
// The counts of the table record come from the array sizes: S from the state arrays, A from
// the transition arrays, N from the extra arrays.
struct TransitionTable {
  uint32_t form_flags = 1;
  std::vector<TableLabel> alphabet;
  std::vector<uint32_t> state_words_1;       // S
  std::vector<uint32_t> state_words_2;       // S
  std::vector<uint16_t> transition_shorts;   // A
  std::vector<uint32_t> transition_words_1;  // A
  std::vector<uint32_t> transition_words_2;  // A, seven-array layout only
  std::vector<uint16_t> extra_shorts;        // N, seven-array layout only
  std::vector<uint32_t> extra_words;         // N, seven-array layout only
};

// Values written in place of the computed ones, to make damaged files for the reader's tests.
struct RecordOverrides {
  std::optional<int64_t> state_count;  // below 1: the record is this number alone
  std::optional<int64_t> arc_count;
  std::optional<int64_t> block_start;   // compacted: the start offset
  std::optional<int64_t> block_length;  // compacted: the stated length (the bytes stay)
  int64_t byte_count_delta = 0;         // added to the record's byte count
};

struct Network {
  uint32_t flags = 0;  // stored flag bits (stored_flag::k...)
  std::vector<Property> properties;
  Alphabet alphabet;
  // State 0 is the start state; every state must be reachable from it.
  std::vector<State> states = std::vector<State>(1);
  std::optional<CompactedArcs> compacted;  // set: the arcs are one compacted block
  std::optional<TransitionTable> table;    // set: the network is tabular
  RecordOverrides overrides;
};

struct Header {
  uint8_t file_type = 8;  // 8 standard networks, 101 compacted ones; not checked by the reader
  uint8_t version = 1;
  uint32_t date = 0;      // seconds since 1 January 1900, modulo 2^32 (0 reads as 2036)
  std::string date_text;  // padded with 0 bytes to an even length
  std::string copyright;  // empty: no copyright text (location 0)
};

struct NetworkFile {
  Header header;
  std::vector<Network> networks;
};

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_NETWORK_DESCRIPTION_H_
