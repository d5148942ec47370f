// Reads transition tables: the table record, the table alphabet and the raw arrays.
#include "lemmatizer_library/reader/transition_table_reader.h"

#include <cstring>
#include <memory>
#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/reader/network_stream.h"

namespace fst {

namespace {

// Lets every early return in NTT_read_table hand the part-built table to NTT_free_table.
struct FreeTable {
  void operator()(NTT_TABLE* table) const { NTT_free_table(table); }
};
using TablePtr = std::unique_ptr<NTT_TABLE, FreeTable>;
using LabelStructurePtr = std::unique_ptr<TTLAB, ReleaseBlock>;

// Builds the value from the highest byte down: bytes 09 08 with width 2 give 0x0809. Widths up to
// 4 fit the 32-bit result.
std::uint32_t little_endian(const std::uint8_t* bytes, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// Reads a 16-bit little-endian value in one piece; false on a short read or a stream error.
bool read_int16(std::FILE* stream, std::uint16_t* value) {
  std::uint8_t bytes[2];
  if (std::fread(bytes, 1, 2, stream) != 2 || std::ferror(stream)) return false;
  *value = static_cast<std::uint16_t>(little_endian(bytes, 2));
  return true;
}

// Takes the fields at the record offsets described in the header. Bytes 4 to 11 and from 44 on are
// slots filled in memory and are not read. The three columns read here are later replaced by
// NTT_make_column_map, which still uses this OTHER column as its default.
void fill_record_fields(NTT_TABLE* table, const std::uint8_t* record) {
  table->form_flags = little_endian(record, 4);
  table->epsilon_column = static_cast<std::int16_t>(little_endian(record + 12, 2));
  table->other_column = static_cast<std::int16_t>(little_endian(record + 14, 2));
  table->final_arc_column = static_cast<std::int16_t>(little_endian(record + 16, 2));
  std::memcpy(table->other_fields, record + 18, sizeof table->other_fields);
  table->transition_count = little_endian(record + 28, 4);
  table->field_32 = little_endian(record + 32, 4);
  table->state_count = little_endian(record + 36, 4);
  table->count_n = little_endian(record + 40, 4);
}

// The sizes in bytes of the arrays of the table's layout, in file order.
std::vector<std::uint64_t> array_sizes(const NTT_TABLE* table) {
  // Counts are widened to 64 bits before they are multiplied, so a transition count of 0x40000000
  // gives 0x100000000 bytes instead of wrapping to 0.
  std::uint64_t states = table->state_count;
  std::uint64_t transitions = table->transition_count;
  std::uint64_t n = table->count_n;
  if (table->form_flags & 1u) return {states * 4, states * 4, transitions * 2, transitions * 4};
  return {states * 4, states * 4, transitions * 2, transitions * 4, transitions * 4, n * 2, n * 4};
}

}  // namespace

TTLAB* TTLAB_alloc_label_structure() {
  return static_cast<TTLAB*>(
      allocate_zeroed_or_fatal(1, sizeof(TTLAB), "TTLAB_alloc_label_structure"));
}

std::uint8_t* NTT_read_vector(std::uint64_t size, std::FILE* stream) {
  // A zero size reads nothing and asks the allocator for zero bytes instead.
  if (size == 0) return static_cast<std::uint8_t*>(allocate_or_fatal(0, "NTT_read_vector"));
  RawBytes raw = read_raw_bytes(stream, size, "NTT_read_vector");
  if (raw.length < size || std::ferror(stream)) return nullptr;
  return raw.bytes.release();
}

int NTT_read_name(char* buffer, std::FILE* stream) {
  // Indexes 0 to 48 leave room for 48 characters and the 0. Forty-eight 'a's with the 0 at index
  // 48 succeed, while 49 'a's use every index without a 0 and fail.
  for (int i = 0; i <= kTableNameMaxLength; ++i) {
    int byte = io_get_byte(stream);
    // A negative byte means the stream has ended.
    if (byte < 0 || std::ferror(stream)) return 0;
    buffer[i] = static_cast<char>(byte);
    if (byte == 0) return 1;
  }
  return 0;
}

int NTT_read_label(TTLAB* label, std::FILE* stream) {
  std::uint16_t kind;
  if (!read_int16(stream, &kind)) return 0;
  // Kind 1 is a single symbol; every other kind is a pair with an upper and a lower name.
  label->is_pair = kind != 1;
  if (!NTT_read_name(label->upper_name, stream)) return 0;
  if (!label->is_pair) {
    // A single symbol gets the same lower name, so both name fields are always set after a
    // success.
    std::memcpy(label->lower_name, label->upper_name, sizeof label->lower_name);
    return 1;
  }
  return NTT_read_name(label->lower_name, stream);
}

void NTT_intern_label(TTLAB* label) {
  label->upper_id = INTERN_SYMBOL(label->upper_name);
  if (!label->is_pair) {
    label->lower_id = label->pair_id = label->upper_id;
    return;
  }
  label->lower_id = INTERN_SYMBOL(label->lower_name);
  label->pair_id = INTERN_PAIR_LABEL(label->upper_id, label->lower_id);
}

NTT_ALPHABET* NTT_read_alphabet(std::FILE* stream) {
  // One scratch label serves every entry and is freed on every return.
  LabelStructurePtr label(TTLAB_alloc_label_structure());
  std::uint16_t count;
  if (!read_int16(stream, &count)) return nullptr;
  // The ids are gathered first, so that a failed read leaves no alphabet half-made.
  std::vector<LabelId> ids;
  // The 16-bit count keeps the reservation at 65535 ids at most.
  ids.reserve(count);
  for (int i = 0; i < count; ++i) {
    if (!NTT_read_label(label.get(), stream)) return nullptr;
    NTT_intern_label(label.get());
    ids.push_back(label->pair_id);
  }
  NTT_ALPHABET* alphabet = NTT_alloc_alphabet(count);
  std::copy(ids.begin(), ids.end(), alphabet->ids);
  return alphabet;
}

// The map's size is the highest id plus one, so an empty alphabet gives a map with no entries, and
// every special column then gets the record's OTHER column.
NTT_ALPHABET* NTT_make_column_map(NTT_TABLE* table) {
  const NTT_ALPHABET* alphabet = table->alphabet;
  LabelId highest = -1;
  for (std::int32_t i = 0; i < alphabet->count; ++i) highest = std::max(highest, alphabet->ids[i]);
  // Kept apart because table->other_column is overwritten below, while the fill and column_of's
  // fallback must still use the record's value. With ids {x, OTHER, x} and 9 in the record,
  // OTHER's column becomes 1 and an absent EPSILON still gets 9.
  std::int16_t other_column = table->other_column;
  NTT_ALPHABET* map = NTT_alloc_alphabet(highest + 1);
  for (std::int32_t id = 0; id <= highest; ++id) map->ids[id] = other_column;
  for (std::int32_t i = 0; i < alphabet->count; ++i)
    map->ids[alphabet->ids[i]] = static_cast<LabelId>(i);

  auto column_of = [&](LabelId id) {
    return id >= 0 && id <= highest ? map->ids[id] : other_column;
  };
  table->epsilon_column = column_of(EPSILON);
  table->other_column = column_of(OTHER);
  table->final_arc_column = column_of(INTERN_SYMBOL("**NTT-FINAL-ARC**"));
  return map;
}

// Reads in file order: the record, the alphabet, the column map built from it, then the arrays. A
// null at any step drops everything built so far.
NTT_TABLE* NTT_read_table(std::FILE* stream) {
  std::unique_ptr<std::uint8_t, ReleaseBlock> record(NTT_read_vector(kTableRecordBytes, stream));
  if (record == nullptr) return nullptr;
  TablePtr table(
      static_cast<NTT_TABLE*>(allocate_zeroed_or_fatal(1, sizeof(NTT_TABLE), "NTT_read_table")));
  fill_record_fields(table.get(), record.get());
  table->alphabet = NTT_read_alphabet(stream);
  // Returns before the column map is made, since making it reads the alphabet.
  if (table->alphabet == nullptr) return nullptr;
  table->column_map = NTT_make_column_map(table.get());
  std::vector<std::uint64_t> sizes = array_sizes(table.get());
  for (std::size_t slot = 0; slot < sizes.size(); ++slot) {
    table->arrays[slot] = NTT_read_vector(sizes[slot], stream);
    if (table->arrays[slot] == nullptr) return nullptr;
  }
  if (std::ferror(stream)) return nullptr;
  // The caller takes over the table.
  return table.release();
}

}  // namespace fst
