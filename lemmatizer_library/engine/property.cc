// Network properties and the freeing of typed values.
#include "lemmatizer_library/engine/property.h"

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/label.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {
namespace {

void free_byte_block(BYTE_BLOCK* block) {
  if (block == nullptr) return;
  release(block->bytes);
  release(block);
}

void free_symbol_names(IO_SYMBOL* symbol) {
  free_name(symbol->package);
  free_name(symbol->name);
}

// Returns the link that points at the first entry of that name, or else the list's final null
// link, so a caller can replace, unlink or append through the same pointer.
PROP** find_link(PROP** link, const FatChar* name) {
  while (*link != nullptr && FAT_STR_COMPARE((*link)->name, name) != 0) link = &(*link)->next;
  return link;
}

}  // namespace

void ADD_PROP(NETWORK* network, FatChar* name, OBJECT* value) {
  PROP** link = find_link(&network->props, name);
  if (*link != nullptr) {
    PROP* entry = *link;
    // The old value is freed only when it is a different object, so setting a property to its
    // current value does not free what is being stored.
    if (entry->value != value) free_obj(entry->value);
    entry->value = value;
    // The entry keeps its first name; the incoming equal name is given back unless it is that very
    // string.
    if (entry->name != name) free_name(name);
    return;
  }
  auto* entry = static_cast<PROP*>(allocate_or_fatal(sizeof(PROP), "ADD_PROP"));
  *entry = PROP{name, value, nullptr};
  *link = entry;
}

OBJECT* get_prop(const NETWORK* network, const FatChar* name) {
  for (const PROP* entry = network->props; entry != nullptr; entry = entry->next) {
    if (FAT_STR_COMPARE(entry->name, name) == 0) return entry->value;
  }
  return nullptr;
}

PROP* remove_prop(NETWORK* network, const FatChar* name) {
  PROP** link = find_link(&network->props, name);
  PROP* entry = *link;
  if (entry != nullptr) {
    *link = entry->next;
    // Cleared so the returned entry no longer reaches the rest of the list.
    entry->next = nullptr;
  }
  return entry;
}

void free_name(FatChar* string) {
  if (string == nullptr || is_keyword_string(string)) return;
  // Looks up the atomic symbol label of that name. The string counts as shared only when that
  // label stores this very pointer, so an equal copy still falls through to release.
  const LABEL* symbol = id_to_label(FIND_ATOMIC_LABEL(string, nullptr, kSymbolLabel));
  if (symbol != nullptr && symbol->data.atomic->name == string) return;
  release(string);
}

void free_obj(OBJECT* object) {
  if (object == nullptr) return;
  switch (object->type) {
    case kStringObject:
      free_name(object->value.string);
      break;
    case kSymbolObject:
      // The symbol's package and name are given back before the record that holds them.
      if (object->value.symbol != nullptr) free_symbol_names(object->value.symbol);
      release(object->value.symbol);
      break;
    case kPairObject:
    case kSequenceObject:
      free_sequence(object->value.sequence);
      break;
    case kByteBlockObject:
      free_byte_block(object->value.byte_block);
      break;
    default:  // integers and characters hold nothing
      break;
  }
  release(object);
}

void free_sequence(SEQUENCE* sequence) {
  if (sequence == nullptr) return;
  // An item array that was never made counts as empty, so the loops below skip it whatever
  // `length` says.
  std::int32_t length = sequence->items.any == nullptr ? 0 : sequence->length;
  switch (sequence->element_type) {
    case kStringObject:
      for (std::int32_t i = 0; i < length; ++i) free_name(sequence->items.strings[i]);
      break;
    case kSymbolObject:
      // Symbols sit in the array itself, so only their names are freed here; the array goes at the
      // release below.
      for (std::int32_t i = 0; i < length; ++i) free_symbol_names(&sequence->items.symbols[i]);
      break;
    case kPackageSymbolElements:
      // One record holding the package and a names array of the sequence's length.
      if (PACKAGE_SYMBOLS* symbols = sequence->items.package_symbols; symbols != nullptr) {
        free_name(symbols->package);
        if (symbols->names != nullptr) {
          for (std::int32_t i = 0; i < sequence->length; ++i) free_name(symbols->names[i]);
        }
        release(symbols->names);
      }
      break;
    case kObjectElements:
      for (std::int32_t i = 0; i < length; ++i) free_obj(sequence->items.objects[i]);
      break;
    case kPairObject:
    case kSequenceObject:
      for (std::int32_t i = 0; i < length; ++i) free_sequence(sequence->items.sequences[i]);
      break;
    case kByteBlockObject:
      for (std::int32_t i = 0; i < length; ++i) free_byte_block(sequence->items.byte_blocks[i]);
      break;
    default:  // integers and characters hold nothing
      break;
  }
  release(sequence->items.any);
  release(sequence);
}

void free_prop(PROP* entry) {
  if (entry == nullptr) return;
  free_name(entry->name);
  free_obj(entry->value);
  release(entry);
}

void free_props(NETWORK* network) {
  PROP* entry = network->props;
  while (entry != nullptr) {
    // The next link is read first, because free_prop gives back the entry that holds it.
    PROP* next = entry->next;
    free_prop(entry);
    entry = next;
  }
  // Left empty, so the network does not keep pointers to freed entries.
  network->props = nullptr;
}

}  // namespace fst
