// Interns integer and character atoms under names made for the purpose.
#include "lemmatizer_library/reader/atom_labels.h"

#include "lemmatizer_library/reader/object_reader.h"

namespace fst {

namespace {

// The label keeps its own copy of the name, so the made name is given back.
LabelId intern_made_name(FatChar* name, std::int32_t type) {
  NamePtr owner(name);
  return intern_atomic_label(owner.get(), nullptr, type);
}

}  // namespace

LabelId intern_integer_atom(std::int32_t value) {
  return intern_made_name(INT_TO_FAT_STR(value), kIntegerLabel);
}

LabelId intern_character_atom(FatChar character) {
  return intern_made_name(CHAR_TO_FAT_STR(character), kCharacterLabel);
}

}  // namespace fst
