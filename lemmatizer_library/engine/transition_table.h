// The in-memory form of the transition table of a tabular network, and its attaching to,
// detaching from and freeing with a network. The table file reader fills an NTT_TABLE; the
// library keeps and frees the arrays without interpreting them. Every block here comes from
// the engine's allocator (memory.h).
#ifndef ZZ_LEMMATIZER_ENGINE_TRANSITION_TABLE_H_
#define ZZ_LEMMATIZER_ENGINE_TRANSITION_TABLE_H_

#include <cstdint>

#include "lemmatizer_library/engine/label.h"

namespace fst {

struct NETWORK;

constexpr int kTableRecordBytes = 76;
constexpr int kTableArraySlots = 8;

struct NTT_ALPHABET {
  std::int32_t count;
  LabelId* ids;  // `count` entries; null when `count` is 0
};

// The table record (76 bytes, little-endian in the file) with its slots filled.
struct NTT_TABLE {
  std::uint32_t form_flags;        // offset 0; bit 0 chooses the layout of the arrays
  NTT_ALPHABET* alphabet;          // offset 4 slot: the table's labels in file order
  NTT_ALPHABET* column_map;        // offset 8 slot: label id -> column
  std::int16_t epsilon_column;     // offset 12
  std::int16_t other_column;       // offset 14
  std::int16_t final_arc_column;   // offset 16
  std::uint8_t other_fields[10];   // offsets 18 to 27, kept as read
  std::uint32_t transition_count;  // offset 28: A
  std::uint32_t field_32;          // offset 32, kept as read
  std::uint32_t state_count;       // offset 36: S
  std::uint32_t count_n;           // offset 40: N
  // Offsets 44 to 75: the arrays in file order, raw: S×4, S×4, A×2 bytes, then A×4 when form
  // flag bit 0 is set, else A×4, A×4, N×2, N×4. Unused slots are null.
  std::uint8_t* arrays[kTableArraySlots];
};

// An NTT_ALPHABET of `count` zero ids ("NTT_alloc_alphabet").
NTT_ALPHABET* NTT_alloc_alphabet(std::int32_t count);

// `count` zero 16-bit values ("TTB_alloc_int16_vector").
std::int16_t* TTB_alloc_int16_vector(std::int32_t count);

// Gives back the standard states and arcs of `network`, which keeps no start state, and
// attaches `table`: flags tabular and compacted set, counts S and A, `states` the table.
void NTT_attach_table(NTT_TABLE* table, NETWORK* network);

// Takes the table out of `network`: flags tabular and compacted cleared, counts 0, then one
// final state (made by make_state) becomes both `start` and `states`. Returns the table.
NTT_TABLE* NTT_detach_table(NETWORK* network);

// Gives back the alphabet, the column map, the arrays and the record. Null is ignored.
void NTT_free_table(NTT_TABLE* table);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_TRANSITION_TABLE_H_
