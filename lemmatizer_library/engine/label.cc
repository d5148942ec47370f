// The label table: interning, finding and printing labels.
#include "lemmatizer_library/engine/label.h"

#include <cstdint>
#include <memory>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {
namespace {

// Buckets of the "Symbol names" index that MAKE_LABEL_TABLE makes.
constexpr std::int32_t kLabelIndexBuckets = 257;
// The entries array starts with this many slots and gains this many each time INTERN_LABEL finds
// it full: 100, then 200, 300 and so on.
constexpr std::int32_t kEntriesStep = 100;

// The one label table of the process. It is null until MAKE_LABEL_TABLE runs; while it is null,
// the find routines, id_to_label and label_count answer no label or 0.
LABEL_TABLE* g_table = nullptr;

// The index stores each id as its entry value, widened to a pointer-sized integer. value_id
// narrows it back, which loses nothing because every id fits in LabelId.
void* id_value(LabelId id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }
LabelId value_id(void* value) {
  return static_cast<LabelId>(reinterpret_cast<std::intptr_t>(value));
}

// Looks the key up through LABEL_HASH and LABEL_COMPARE; a nonzero answer from HASH_LOOKUP means
// absent and gives kNoLabel.
LabelId find(const LABEL& key) {
  if (g_table == nullptr) return kNoLabel;
  void* value;
  if (HASH_LOOKUP(g_table->index, &key, &value, LABEL_HASH, LABEL_COMPARE) != 0) return kNoLabel;
  return value_id(value);
}

// The count check made before a label is made: the id it would take must exist.
void check_room_for_label() {
  // The new label would take id count, and LabelId reaches only 32767. With 32767 labels the next
  // one still gets id 32767; with 32768 this is fatal.
  if (g_table->count > kMaxLabels - 1) {
    io_print(stderr, "** ERROR: Too many labels. Maximum number is %d\n", kMaxLabels - 1);
    report_fatal("Cannot continue", "intern_atomic_label",
                 static_cast<std::int16_t>(g_table->count));
  }
}

// The number of bits needed for c, and 0 for c of 0 or less. For example, 5 (binary 101) gives 3;
// LABEL_HASH shifts by it.
int bit_length(LabelId c) {
  int n = 0;
  for (int value = c; value > 0; value >>= 1) ++n;
  return n;
}

// Pointer identity is the quick case; a package whose text matches also counts as the default.
bool is_default_package(const FatChar* package) {
  return package == default_package() || FAT_STR_COMPARE(package, default_package()) == 0;
}

// Holds a part of a label (or of the label table) being made until the table has taken it, so
// that a failure on the way gives back what was already made.
struct ReleasePart {
  void operator()(void* part) const { release(part); }
};
template <typename T>
using LabelPart = std::unique_ptr<T, ReleasePart>;

// Returns uninitialised room for one T. allocate_or_fatal reports out of memory rather than
// returning null, and the caller assigns the whole record before use.
template <typename T>
LabelPart<T> allocate_part(const char* routine) {
  return LabelPart<T>(static_cast<T*>(allocate_or_fatal(sizeof(T), routine)));
}

}  // namespace

// Does nothing once the table exists. The entries array starts zeroed, and g_table is set only
// after every field of the table is filled.
void MAKE_LABEL_TABLE() {
  if (g_table != nullptr) return;
  LabelPart<LABEL*> entries(static_cast<LABEL**>(
      allocate_zeroed_or_fatal(kEntriesStep, sizeof(LABEL*), "MAKE_LABEL_TABLE")));
  auto table = allocate_part<LABEL_TABLE>("MAKE_LABEL_TABLE");
  HASH_TABLE* index = MAKE_HASH_TABLE(kLabelIndexBuckets, "Symbol names");
  *table = LABEL_TABLE{index, 0, kEntriesStep, kEntriesStep, entries.release()};
  g_table = table.release();
}

LABEL_TABLE* label_table() { return g_table; }

std::int32_t label_count() { return g_table == nullptr ? 0 : g_table->count; }

LABEL* id_to_label(LabelId id) {
  // Slots from count up to capacity were never filled, so the check is against count, not
  // capacity.
  if (g_table == nullptr || id < 0 || id >= g_table->count) return nullptr;
  return g_table->entries[id];
}

// An atomic label hashes by name alone, so labels differing only in type or package share a chain,
// which FIND_LABEL_NAMED relies on. A tuple starts from 58; for each component it shifts left by
// that component's bit length and adds the component. For ids {3, 5}: (58<<2)+3 = 235, then
// (235<<3)+5 = 1885. Unsigned overflow wraps.
std::uint32_t LABEL_HASH(const void* key) {
  const auto* label = static_cast<const LABEL*>(key);
  if (label->arity == 1) return FAT_STR_HASH(label->data.atomic->name);
  std::uint32_t h = 58;
  for (int i = 0; i < label->arity; ++i) {
    LabelId c = label->data.tuple->ids[i];
    h = (h << bit_length(c)) + static_cast<std::uint32_t>(static_cast<std::int32_t>(c));
  }
  return h;
}

// Orders first by arity. Atomic labels then go by type and name, and tuples by each component in
// turn. The package is never compared, and differences of 16-bit ids cannot overflow int.
int LABEL_COMPARE(const void* key, const void* entry_key) {
  const auto* a = static_cast<const LABEL*>(key);
  const auto* b = static_cast<const LABEL*>(entry_key);
  if (a->arity != b->arity) return a->arity - b->arity;
  if (a->arity == 1) {
    if (a->data.atomic->type != b->data.atomic->type) {
      return a->data.atomic->type - b->data.atomic->type;
    }
    return FAT_STR_COMPARE(a->data.atomic->name, b->data.atomic->name);
  }
  for (int i = 0; i < a->arity; ++i) {
    int difference = a->data.tuple->ids[i] - b->data.tuple->ids[i];
    if (difference != 0) return difference;
  }
  return 0;
}

// Adapts FAT_STR_HASH and FAT_STR_COMPARE to the void-pointer signatures the hash table takes.
std::uint32_t FAT_STR_KEY_HASH(const void* string) {
  return FAT_STR_HASH(static_cast<const FatChar*>(string));
}

int FAT_STR_KEY_COMPARE(const void* key, const void* entry_key) {
  return FAT_STR_COMPARE(static_cast<const FatChar*>(key), static_cast<const FatChar*>(entry_key));
}

// Requires label->id to equal the table's count, which keeps ids dense; callers run
// check_room_for_label first. When the id reaches capacity the array grows by step, so id 100 with
// capacity 100 makes 200 slots. A failed reallocate leaves the old array in place and is reported.
LabelId INTERN_LABEL(LABEL* label) {
  // The slot is made before the label enters the index, so that a failure leaves no id in
  // the index without its entry.
  if (label->id == g_table->capacity) {
    std::int32_t capacity = g_table->capacity + g_table->step;
    auto* entries = static_cast<LABEL**>(reallocate(g_table->entries, capacity * sizeof(LABEL*)));
    if (entries == nullptr) report_out_of_memory("INTERN_LABEL");
    g_table->entries = entries;
    g_table->capacity = capacity;
  }
  // The id goes in as the entry's value, which find reads back through value_id.
  if (HASH_INSERT(g_table->index, label, id_value(label->id), LABEL_HASH, LABEL_COMPARE) != 0) {
    report_out_of_memory("INTERN_LABEL");
  }
  g_table->entries[label->id] = label;
  // Raised last, so count covers only ids whose entry is filled.
  g_table->count++;
  return label->id;
}

// Builds a throwaway key on the stack. The package travels along, but neither LABEL_HASH nor
// LABEL_COMPARE reads it, so a label is found whatever its package.
LabelId FIND_ATOMIC_LABEL(const FatChar* name, const FatChar* package, std::int32_t type) {
  AtomicData data{type, const_cast<FatChar*>(package), const_cast<FatChar*>(name)};
  LABEL key{kNoLabel, 1, 0, {&data}};
  return find(key);
}

LabelId FIND_TUPLE_LABEL(const LabelId* ids, std::int32_t arity) {
  TupleData data{const_cast<LabelId*>(ids)};
  // The union's first member is set to null here, and the tuple pointer is stored just after.
  LABEL key{kNoLabel, static_cast<std::int16_t>(arity), 0, {nullptr}};
  key.data.tuple = &data;
  return find(key);
}

// A duplicate returns the existing id before anything is allocated. A new label copies its name,
// and copies the package only when it is not the default; otherwise it stores the default package
// pointer itself. Each part stays in a LabelPart until INTERN_LABEL has entered the label, and the
// releases then hand ownership to the table.
LabelId intern_atomic_label(const FatChar* name, const FatChar* package, std::int32_t type) {
  if (package == nullptr) package = default_package();
  LabelId found = FIND_ATOMIC_LABEL(name, package, type);
  if (found != kNoLabel) return found;
  check_room_for_label();
  LabelPart<FatChar> own_name(FAT_STR_DUP(name));
  LabelPart<FatChar> own_package(is_default_package(package) ? nullptr : FAT_STR_DUP(package));
  auto data = allocate_part<AtomicData>("intern_atomic_label");
  *data = AtomicData{type, own_package ? own_package.get() : default_package(), own_name.get()};
  auto label = allocate_part<LABEL>("intern_atomic_label");
  *label = LABEL{static_cast<LabelId>(g_table->count), 1, 0, {data.get()}};
  LabelId id = INTERN_LABEL(label.get());
  own_name.release();
  own_package.release();
  data.release();
  label.release();
  return id;
}

LabelId INTERN_SYMBOL(const char* name) {
  // The widened name is only borrowed, because intern_atomic_label stores its own FAT_STR_DUP
  // copy.
  return intern_atomic_label(THIN_TO_TEMP_FAT(name), default_package(), kSymbolLabel);
}

namespace {

// Makes no component checks itself, so INTERN_PAIR_LABEL interns pairs unchecked. The ids are
// copied into a block the label owns, so the caller's array need not outlive the call.
LabelId intern_tuple(const LabelId* ids, std::int32_t arity, const char* routine) {
  LabelId found = FIND_TUPLE_LABEL(ids, arity);
  if (found != kNoLabel) return found;
  check_room_for_label();
  LabelPart<LabelId> own_ids(
      static_cast<LabelId*>(allocate_or_fatal(arity * sizeof(LabelId), routine)));
  for (int i = 0; i < arity; ++i) own_ids.get()[i] = ids[i];
  auto data = allocate_part<TupleData>(routine);
  data->ids = own_ids.get();
  auto label = allocate_part<LABEL>(routine);
  *label =
      LABEL{static_cast<LabelId>(g_table->count), static_cast<std::int16_t>(arity), 0, {nullptr}};
  label->data.tuple = data.get();
  LabelId id = INTERN_LABEL(label.get());
  own_ids.release();
  data.release();
  label.release();
  return id;
}

}  // namespace

// Every component must be an existing atomic label; these checks run before any lookup or
// allocation.
LabelId INTERN_TUPLE_LABLE(const LabelId* ids, std::int32_t arity) {
  for (int i = 0; i < arity; ++i) {
    const LABEL* component = id_to_label(ids[i]);
    if (component == nullptr) report_fatal("Bad label id", "INTERN_TUPLE_LABLE", ids[i]);
    if (component->arity > 1) {
      report_fatal("Tuple as a tuple constituent", "INTERN_TUPLE_LABLE", ids[i]);
    }
  }
  return intern_tuple(ids, arity, "INTERN_TUPLE_LABLE");
}

LabelId INTERN_PAIR_LABEL(LabelId upper, LabelId lower) {
  // A local array suffices because intern_tuple copies the ids.
  const LabelId pair[2] = {upper, lower};
  return intern_tuple(pair, 2, "INTERN_PAIR_LABEL");
}

// Walks only the bucket that FAT_STR_HASH(name) selects, since LABEL_HASH puts every atomic label
// of that name there. Tuples in the same bucket fail the arity test, and the first match wins
// whatever its type.
LabelId FIND_LABEL_NAMED(const FatChar* name) {
  if (g_table == nullptr) return kNoLabel;
  const HASH_TABLE* index = g_table->index;
  for (const HASH_ENTRY* entry = index->buckets[FAT_STR_HASH(name) % index->size]; entry != nullptr;
       entry = entry->next) {
    const auto* label = static_cast<const LABEL*>(entry->key);
    if (label->arity == 1 && FAT_STR_COMPARE(label->data.atomic->name, name) == 0) {
      return label->id;
    }
  }
  return kNoLabel;
}

// An atomic label is its own upper side; a tuple gives component 0, even when its arity is above
// 2.
LabelId LABEL_UPPER_ID(LabelId id) {
  const LABEL* label = id_to_label(id);
  if (label == nullptr) return kNoLabel;
  return label->arity == 1 ? id : label->data.tuple->ids[0];
}

// Component 1 is the lower side, even of a longer tuple.
LabelId LABEL_LOWER_ID(LabelId id) {
  const LABEL* label = id_to_label(id);
  if (label == nullptr) return kNoLabel;
  return label->arity == 1 ? id : label->data.tuple->ids[1];
}

std::int32_t LABEL_ARITY(LabelId id) {
  const LABEL* label = id_to_label(id);
  return label == nullptr ? 0 : label->arity;
}

// The id must name a label before EPSILON and OTHER get their one-character forms. A tuple counts
// 2 for its brackets, 1 per colon, plus what each recursive component call returns: <a:b> with
// one-character names gives 2+1+1+1 = 5.
int PRINT_LABEL(LabelId id, std::FILE* stream) {
  const LABEL* label = id_to_label(id);
  if (label == nullptr) return 0;
  if (id == EPSILON) {
    io_print(stream, "0");
    return 1;
  }
  if (id == OTHER) {
    io_print(stream, "?");
    return 1;
  }
  if (label->arity == 1) return PRINT_FAT_STR(label->data.atomic->name, stream);
  int count = 2;
  io_print(stream, "<");
  for (int i = 0; i < label->arity; ++i) {
    if (i > 0) {
      io_print(stream, ":");
      count++;
    }
    count += PRINT_LABEL(label->data.tuple->ids[i], stream);
  }
  io_print(stream, ">");
  return count;
}

}  // namespace fst
