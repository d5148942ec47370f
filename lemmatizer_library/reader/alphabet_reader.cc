// Reads the atoms and labels of a network record into its label alphabet.
#include "lemmatizer_library/reader/alphabet_reader.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/reader/atom_labels.h"
#include "lemmatizer_library/reader/object_reader.h"

namespace fst {

namespace {

// Deleter so a table still held when a fatal error unwinds is freed by free_alph.
struct FreeAlphabet {
  void operator()(ALPHABET* alphabet) const { free_alph(alphabet); }
};
using AlphabetPtr = std::unique_ptr<ALPHABET, FreeAlphabet>;

// The arity is stored in a 16-bit field, so 32767 is the largest value the cast below keeps.
constexpr std::int32_t kMaxArity = 32767;

// The label id of an atom given as an object (element type -1).
LabelId intern_object_atom(const OBJECT* object) {
  switch (object->type) {
    case kIntegerObject:
      return intern_integer_atom(object->value.integer);
    case kCharacterObject:
      return intern_character_atom(object->value.character);
    case kStringObject:
      return intern_atomic_label(object->value.string, nullptr, kStringLabel);
    case kSymbolObject:
      return intern_atomic_label(object->value.symbol->name, object->value.symbol->package,
                                 kSymbolLabel);
    default:
      report_fatal("Unimplemented object type", "get_atoms", object->type);
  }
}

// The sequence's element type chooses which item array is read at index `i`.
LabelId intern_atom(const SEQUENCE* atoms, std::int32_t i) {
  const auto& items = atoms->items;
  switch (atoms->element_type) {
    case kIntegerObject:
      return intern_integer_atom(items.integers[i]);
    case kCharacterObject:
      return intern_character_atom(items.characters[i]);
    case kStringObject:
      return intern_atomic_label(items.strings[i], nullptr, kStringLabel);
    case kSymbolObject:
      return intern_atomic_label(items.symbols[i].name, items.symbols[i].package, kSymbolLabel);
    case kPackageSymbolElements:
      return intern_atomic_label(items.package_symbols->names[i], items.package_symbols->package,
                                 kSymbolLabel);
    default:
      // get_atoms has already refused element types that name no symbol, so only object elements
      // reach this branch.
      return intern_object_atom(items.objects[i]);
  }
}

bool names_symbols(std::int32_t element_type) {
  return (element_type >= kIntegerObject && element_type <= kSymbolObject) ||
         element_type == kObjectElements || element_type == kPackageSymbolElements;
}

// The label id of atom `index`, which must be inside the atom table.
LabelId atom_label(const ALPHABET* atoms, std::int32_t index) {
  if (index < 0 || index >= atoms->len)
    report_fatal("Atom index out of range", "GET_ALPHABET", index);
  return atoms->items[index];
}

void note_label(NETWORK* network, LabelId id) {
  // One EPSILON label clears the flag that GET_ALPHABET set before reading the labels.
  if (id == EPSILON) network->flags &= static_cast<std::uint16_t>(~kNetEpsilonFree);
}

// A label of `arity` components: the atom they all name, or the tuple of their atoms.
LabelId read_tuple_label(NetworkStream& stream, const ALPHABET* atoms,
                         std::vector<std::int32_t>& components) {
  // Every component is read before any is checked, taking exactly `arity` numbers from the stream
  // per label.
  for (auto& component : components) {
    component = get_number(stream);
    if (component < -1) report_fatal("Illegal negative label", "GET_ALPHABET", component);
  }
  for (auto component : components) {
    // Each index is checked, even when the tuple collapses to one atom, so a bad index is fatal
    // before anything is interned.
    if (component != -1) atom_label(atoms, component);
  }
  bool all_equal = true;
  for (auto component : components) all_equal = all_equal && component == components[0];
  // Arity 2: {5, 5} gives atom 5's label; {5, -1} gives the tuple (atom 5, OTHER); {-1, -1} gives
  // the tuple (OTHER, OTHER).
  if (all_equal && components[0] != -1) return atom_label(atoms, components[0]);
  std::vector<LabelId> ids;
  ids.reserve(components.size());
  for (auto component : components)
    ids.push_back(component == -1 ? OTHER : atom_label(atoms, component));
  return INTERN_TUPLE_LABLE(ids.data(), static_cast<std::int32_t>(ids.size()));
}

}  // namespace

ALPHABET* get_atoms(NetworkStream& stream) {
  SequencePtr atoms(get_sequence(stream));
  if (!names_symbols(atoms->element_type))
    report_fatal("Illegal symbol type", "get_atoms", atoms->element_type);
  // MAKE_ALPH refuses a table beyond MAX_LABEL, naming its length (held to 32 bits).
  std::int64_t length = static_cast<std::int64_t>(atoms->length) + 2;
  AlphabetPtr table(
      MAKE_ALPH(static_cast<std::int32_t>(std::min<std::int64_t>(length, INT32_MAX)), kLabelList));
  // File atom indexes 0 and 1 always mean EPSILON and OTHER, so sequence element i is stored at
  // entry i + 2.
  table->items[0] = EPSILON;
  table->items[1] = OTHER;
  for (std::int32_t i = 0; i < atoms->length; ++i)
    table->items[i + 2] = intern_atom(atoms.get(), i);
  return table.release();
}

void GET_ALPHABET(NetworkStream& stream, NETWORK* network) {
  AlphabetPtr atoms(get_atoms(stream));
  std::int32_t count = get_number(stream);
  if (count < 0) report_fatal("Negative label count", "GET_ALPHABET", count);
  std::int32_t arity = get_number(stream);
  if (arity < 1 || arity > kMaxArity) report_fatal("Bad arity", "GET_ALPHABET", arity);
  network->arity = static_cast<std::int16_t>(arity);
  network->labels = MAKE_ALPH(count, kLabelList);
  // Set before any label is read; note_label clears it at the first EPSILON label.
  network->flags |= kNetEpsilonFree;

  // Allocated once and reused for every label; empty with arity 1, where labels are single atom
  // indexes.
  std::vector<std::int32_t> components(static_cast<std::size_t>(arity > 1 ? arity : 0));
  for (std::int32_t i = 0; i < count; ++i) {
    // Arity 1 reads one atom index per label; tuples read `arity` indexes through
    // read_tuple_label.
    LabelId id = arity == 1 ? atom_label(atoms.get(), get_number(stream))
                            : read_tuple_label(stream, atoms.get(), components);
    network->labels->items[i] = id;
    note_label(network, id);
  }
}

void REMOVE_EPSILON(ALPHABET* labels) {
  std::int32_t found = 0;
  std::int32_t kept = 0;
  // Compacts in place: {7, EPSILON, 9} becomes {7, 9}, with 0 written at the freed entry and len
  // set to 2.
  for (std::int32_t i = 0; i < labels->len; ++i) {
    if (labels->items[i] == EPSILON) {
      ++found;
    } else {
      labels->items[kept++] = labels->items[i];
    }
  }
  if (found == 0) report_fatal("No epsilons?", "REMOVE_EPSILON", 0);
  if (found > 1) report_fatal("Two epsilons?", "REMOVE_EPSILON", 0);
  // The checks above ensure one EPSILON was removed, so entry `kept` is still inside the original
  // list.
  labels->items[kept] = 0;
  labels->len = kept;
}

}  // namespace fst
