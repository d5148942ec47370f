// Sigma recovery and the conversion of alphabet-valued properties into alphabets.
#include "lemmatizer_library/reader/sigma_recovery.h"

#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/network_vector.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/reader/atom_labels.h"
#include "lemmatizer_library/reader/object_reader.h"

namespace fst {

namespace {

// The largest component count OBJ_TO_TUPLE_ID accepts for a pair.
constexpr std::int32_t kMaxTupleComponents = 32767;

bool same_text(const FatChar* a, Keyword keyword_text) {
  return FAT_STR_COMPARE(a, keyword(keyword_text)) == 0;
}

// OTHER for the name "OTHER" in the package "INTERLISP" or "KEYWORD"; else the symbol label.
LabelId symbol_id(const FatChar* name, const FatChar* package) {
  if (same_text(name, kOther) && (same_text(package, kInterlisp) || same_text(package, kKeyword)))
    return OTHER;
  return intern_atomic_label(name, package, kSymbolLabel);
}

// Maps the element at `i` to a label id by its sequence's element type. An object element of type
// 4 becomes a tuple label and any other object goes through OBJ_TO_SYMBOL_ID. Sequences of type 4,
// 5 or 6 name no symbols and are fatal with their element type, for example 6 for byte blocks.
LabelId element_id(const SEQUENCE* sequence, std::int32_t i) {
  const auto& items = sequence->items;
  switch (sequence->element_type) {
    case kIntegerObject:
      return intern_integer_atom(items.integers[i]);
    case kCharacterObject:
      return intern_character_atom(items.characters[i]);
    case kStringObject:
      return intern_atomic_label(items.strings[i], nullptr, kStringLabel);
    case kSymbolObject:
      return symbol_id(items.symbols[i].name, items.symbols[i].package);
    case kPackageSymbolElements:
      return symbol_id(items.package_symbols->names[i], items.package_symbols->package);
    case kObjectElements:
      return items.objects[i]->type == kPairObject ? OBJ_TO_TUPLE_ID(items.objects[i])
                                                   : OBJ_TO_SYMBOL_ID(items.objects[i]);
    default:
      report_fatal("Illegal symbol type", "PROP_VAL_TO_ALPH", sequence->element_type);
  }
}

// True only for a symbol whose package is "LISP" and whose name is "NIL", compared against the
// engine's keyword strings.
bool is_lisp_nil(const OBJECT* value) {
  return value->type == kSymbolObject && same_text(value->value.symbol->package, kLisp) &&
         same_text(value->value.symbol->name, kNil);
}

}  // namespace

// Without "SAVED-SIGMA" the sigma comes from the network's labels and there is no property to
// remove. With a sequence the saved alphabet is used as it stands. With LISP NIL nothing is set
// here. In both of the last two cases the property is then removed and freed.
void RECOVER_SIGMA(NETWORK* network) {
  const FatChar* saved_sigma = keyword(kSavedSigma);
  OBJECT* value = get_prop(network, saved_sigma);
  if (value == nullptr) {
    SIGMA(network);
    return;
  }
  if (value->type == kSequenceObject) {
    network->sigma = PROP_VAL_TO_ALPH(value, kBinaryVector);
  } else if (!is_lisp_nil(value)) {
    report_fatal("Unexpected type of SAVED-SIGMA", "RECOVER_SIGMA", value->type);
  }
  free_prop(remove_prop(network, saved_sigma));
}

ALPHABET* PROP_VAL_TO_ALPH(const OBJECT* object, std::int32_t type) {
  if (object->type != kSequenceObject) {
    report_fatal("Unexpected type of alphabet property", "PROP_VAL_TO_ALPH", object->type);
  }
  const SEQUENCE* sequence = object->value.sequence;
  // Builds the ids in the engine's shared label vector, started afresh here; each element adds one
  // id in sequence order.
  INIT_LAB_VECTOR();
  for (std::int32_t i = 0; i < sequence->length; ++i) ADD_LABEL_VECTOR(element_id(sequence, i));
  // An empty sequence gives an empty alphabet of the type straight away, rather than passing
  // LABELS_TO_ALPH no labels.
  if (LAB_VECTOR_LENGTH() == 0) return MAKE_ALPH(0, type);
  return LABELS_TO_ALPH(LAB_VECTOR_ITEMS(), LAB_VECTOR_LENGTH(), type);
}

LabelId OBJ_TO_SYMBOL_ID(const OBJECT* object) {
  switch (object->type) {
    case kIntegerObject:
      return intern_integer_atom(object->value.integer);
    case kCharacterObject:
      return intern_character_atom(object->value.character);
    case kStringObject:
      return intern_atomic_label(object->value.string, nullptr, kStringLabel);
    case kSymbolObject:
      return symbol_id(object->value.symbol->name, object->value.symbol->package);
    default:
      report_fatal("Illegal object type", "OBJ_TO_SYMBOL_ID", object->type);
  }
}

// The value is read as a sequence without a check of the object's type; element_id reaches this
// only for objects of type 4.
LabelId OBJ_TO_TUPLE_ID(const OBJECT* object) {
  const SEQUENCE* sequence = object->value.sequence;
  // The checks run in this order: a pair of strings reports "Wrong type of array" with element
  // type 2, and a pair of one object reports "Bad FSTPAIR length" with 1.
  if (sequence->element_type != kObjectElements) {
    report_fatal("Wrong type of array", "OBJ_TO_TUPLE_ID", sequence->element_type);
  }
  if (sequence->length < 2 || sequence->length > kMaxTupleComponents) {
    report_fatal("Bad FSTPAIR length", "OBJ_TO_TUPLE_ID", sequence->length);
  }
  std::vector<LabelId> ids;
  ids.reserve(static_cast<std::size_t>(sequence->length));
  // Each component must itself name a symbol (type 0 to 3), otherwise OBJ_TO_SYMBOL_ID is fatal
  // part-way and the ids gathered so far are dropped.
  for (std::int32_t i = 0; i < sequence->length; ++i)
    ids.push_back(OBJ_TO_SYMBOL_ID(sequence->items.objects[i]));
  // Written for every pair converted; the tuple label is still interned and returned.
  io_print(stderr, "\nFSTPAIR in SIGMA is not legal in standard mode.\n");
  return INTERN_TUPLE_LABLE(ids.data(), sequence->length);
}

}  // namespace fst
