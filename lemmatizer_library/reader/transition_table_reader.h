// Reads the transition table that follows the record of a tabular network. Unlike the rest of
// the file its integers are little-endian (least significant byte first):
//
//   table record, 76 bytes
//     0  4  form flags: bit 0 chooses the layout of the arrays
//     4  4  alphabet slot; 8 4 column-map slot (filled in memory)
//     12 2  EPSILON column; 14 2 OTHER column; 16 2 final-arc column (replaced from the map)
//     18 10 other fields
//     28 4  transition count A;  32 4 other field;  36 4 state count S;  40 4 count N
//     44 32 eight array slots (filled in memory)
//   alphabet: a 16-bit count n, then n labels; a label is a 16-bit kind, then one name (kind 1)
//     or two names, upper then lower (a pair); a name is 8-bit text ended by a 0 byte, at
//     most 48 characters before the 0
//   arrays, raw: S×4, S×4, A×2 bytes, then A×4 (form flag bit 0 set) or A×4, A×4, N×2, N×4
//
// The library keeps and frees the arrays without interpreting them (engine/transition_table.h).
#ifndef ZZ_LEMMATIZER_READER_TRANSITION_TABLE_READER_H_
#define ZZ_LEMMATIZER_READER_TRANSITION_TABLE_READER_H_

#include <cstdint>
#include <cstdio>

#include "lemmatizer_library/engine/label.h"
#include "lemmatizer_library/engine/transition_table.h"

namespace fst {

constexpr int kTableNameMaxLength = 48;
constexpr int kTableNameBuffer = 51;

// The scratch record of one table label while it is read.
struct TTLAB {
  bool is_pair;
  LabelId upper_id;
  LabelId lower_id;
  LabelId pair_id;  // the label itself: the pair, or the single symbol
  char upper_name[kTableNameBuffer];
  char lower_name[kTableNameBuffer];
};

// Returns the table with its alphabet, column map and arrays, or null on any read failure
// (a short read, a bad name, the stream's error indicator set at the end).
NTT_TABLE* NTT_read_table(std::FILE* stream);

// Returns a new block (engine allocator) of `size` bytes read in one piece, or null when
// fewer bytes could be read or the stream's error indicator is set.
std::uint8_t* NTT_read_vector(std::uint64_t size, std::FILE* stream);

// Returns the table alphabet (each label interned, in file order), or null on a read failure.
NTT_ALPHABET* NTT_read_alphabet(std::FILE* stream);

// Reads one label's kind and names into `label`; returns 1, or 0 on a read failure.
int NTT_read_label(TTLAB* label, std::FILE* stream);

// Reads a name, byte by byte through the I/O operations table, into `buffer` (at least 49
// bytes); returns 1 when a 0 byte ends it within 49 bytes, else 0.
int NTT_read_name(char* buffer, std::FILE* stream);

// Interns the label's symbols (and its pair) and sets its ids.
void NTT_intern_label(TTLAB* label);

// Returns the column map of the table's alphabet: entry id holds the id's position in the
// alphabet (the later one when repeated); every other entry holds the OTHER column as the
// record gave it. Sets the three special columns from the map; a special symbol beyond the
// map's end gets the OTHER column as the record gave it, so the map is never read outside.
NTT_ALPHABET* NTT_make_column_map(NTT_TABLE* table);

// A new, zeroed label structure ("TTLAB_alloc_label_structure").
TTLAB* TTLAB_alloc_label_structure();

}  // namespace fst

#endif  // ZZ_LEMMATIZER_READER_TRANSITION_TABLE_READER_H_
