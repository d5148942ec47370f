// The lookup's side tables: the upper and the lower side of every label by one index, so that
// a walk compares an input symbol with an arc's label without asking the label table, and the
// text of every label's upper side, so that a path's text is copied without it.
#ifndef ZZ_LEMMATIZER_LOOKUP_SIDE_TABLES_H_
#define ZZ_LEMMATIZER_LOOKUP_SIDE_TABLES_H_

#include <cstddef>
#include <cstdint>

#include "lemmatizer_library/engine/label.h"

namespace fst {

// Where the upper-side text of a label lies in SideTables::text_bytes.
struct UpperText {
  std::uint32_t start;
  std::uint32_t length;
};

struct SideTables {
  LabelId* upper_of;        // LABEL_UPPER_ID of every covered label
  LabelId* lower_of;        // LABEL_LOWER_ID of every covered label
  UpperText* upper_text;    // of every covered label: the low bytes of its upper side's name,
                            // none for EPSILON
  char* text_bytes;         // the upper texts, one after another
  std::size_t text_length;  // bytes used in text_bytes
  std::int32_t count;       // labels covered: ids 0 to count - 1
};

// Extends the tables to every label of the label table; they are never rebuilt, only
// extended, and live for the process. Out of memory is fatal ("MAKE_LOOKUP_TABLES").
void MAKE_LOOKUP_TABLES();

// The tables as last extended. Read inline by the walks, once per arc.
extern SideTables lookup_side_tables;
inline const SideTables& side_tables() { return lookup_side_tables; }

// The sides of `id`. Require an id covered by the last MAKE_LOOKUP_TABLES.
inline LabelId upper_of(LabelId id) { return side_tables().upper_of[id]; }
inline LabelId lower_of(LabelId id) { return side_tables().lower_of[id]; }

}  // namespace fst

#endif  // ZZ_LEMMATIZER_LOOKUP_SIDE_TABLES_H_
