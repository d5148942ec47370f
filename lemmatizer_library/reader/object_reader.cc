// Reads strings, symbols, byte blocks, objects, sequences and properties.
#include "lemmatizer_library/reader/object_reader.h"

#include <algorithm>
#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"

namespace fst {

namespace {

// Depth of the sequences being read, checked against kMaxSequenceNesting.
int g_sequence_depth = 0;

// Counts how deep get_sequence calls are nested. The constructor checks before it adds one, so
// depths up to kMaxSequenceNesting (100) are read and the 101st nested sequence is fatal,
// reporting 101. When the check is fatal nothing was added, so nothing is taken back. The
// destructor takes back its one as the stack unwinds from an abandoned read, so the counter is
// correct for the next load.
class NestingLevel {
 public:
  NestingLevel() {
    if (g_sequence_depth >= kMaxSequenceNesting) {
      report_fatal("Sequences nested too deeply", "get_sequence", g_sequence_depth + 1);
    }
    ++g_sequence_depth;
  }
  ~NestingLevel() { --g_sequence_depth; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;
};

// Two bytes, high first: bytes 0x01 0x41 give the character 0x0141.
FatChar get_character(NetworkStream& stream) {
  int high = GET_BYTE(stream);
  int low = GET_BYTE(stream);
  return static_cast<FatChar>((high << 8) | low);
}

// The record comes zeroed, so its pointer fields are null until filled, and an owner that frees a
// half-built record finds nothing to give back in them.
template <typename T>
T* allocate_record(const char* routine) {
  return static_cast<T*>(allocate_zeroed_or_fatal(1, sizeof(T), routine));
}

// Makes room for item `index` of an array of the engine's allocator that grows as items
// arrive (capacity: the next power of two), never by a length read from the file alone.
template <typename T>
void make_room(T*& items, std::int32_t index, const char* routine) {
  auto count = static_cast<std::size_t>(index);
  // Reallocates only when `index` is 0 or a power of two, so capacity doubles as elements arrive:
  // index 0 gets 1 slot, 1 gets 2, 2 gets 4, 3 fits in those 4, 4 gets 8. A sequence that claims
  // 2^31 - 1 elements but whose file ends early costs memory only for the elements actually read.
  if (count != 0 && (count & (count - 1)) != 0) return;
  void* grown = reallocate(items, (count == 0 ? 1 : 2 * count) * sizeof(T));
  if (grown == nullptr) report_out_of_memory(routine);
  items = static_cast<T*>(grown);
}

// Reads the elements of `sequence` (its `length` still 0), counting each in `length` once it
// is stored, so that an abandoned read gives back exactly what was made.
void read_elements(NetworkStream& stream, SEQUENCE* sequence, std::int32_t length) {
  // The items union is reached through the member for `element_type`, which get_sequence checked
  // before calling; the first make_room for each array sees a null pointer from the zeroed record.
  auto& items = sequence->items;
  for (std::int32_t i = 0; i < length; ++i) {
    switch (sequence->element_type) {
      case kIntegerObject:
        make_room(items.integers, i, "get_sequence");
        items.integers[i] = get_number(stream);
        break;
      case kCharacterObject:
        make_room(items.characters, i, "get_sequence");
        items.characters[i] = get_character(stream);
        break;
      case kStringObject:
        make_room(items.strings, i, "get_sequence");
        items.strings[i] = GET_FAT_STR(stream);
        break;
      case kSymbolObject: {
        make_room(items.symbols, i, "get_sequence");
        // The package stays owned here until the name has been read, so an end of file during the
        // name still gives the package back; only then do both go into the slot together.
        NamePtr package(GET_FAT_STR(stream));
        FatChar* name = GET_FAT_STR(stream);
        items.symbols[i] = IO_SYMBOL{package.release(), name};
        break;
      }
      case kPairObject:
      case kSequenceObject:
        make_room(items.sequences, i, "get_sequence");
        items.sequences[i] = get_sequence(stream);
        break;
      case kByteBlockObject:
        make_room(items.byte_blocks, i, "get_sequence");
        items.byte_blocks[i] = GET_BYTE_BLOCK(stream);
        break;
      case kObjectElements:
        make_room(items.objects, i, "get_sequence");
        items.objects[i] = get_object(stream);
        break;
      case kPackageSymbolElements:
        // The package_symbols record exists only because get_sequence made it for a length above
        // 0, and this loop runs only then.
        make_room(items.package_symbols->names, i, "get_sequence");
        items.package_symbols->names[i] = GET_FAT_STR(stream);
        break;
    }
    // `length` grows only after the element is stored, so free_sequence on an abandoned sequence
    // frees exactly the elements that are complete.
    sequence->length = i + 1;
  }
}

// Accepts types 0 to 6 and the two negative element kinds of the table in the header; -1 and -3
// carry no object type of their own.
bool is_sequence_element_type(std::int32_t type) {
  return (type >= kIntegerObject && type <= kByteBlockObject) || type == kObjectElements ||
         type == kPackageSymbolElements;
}

}  // namespace

FatChar* GET_FAT_STR(NetworkStream& stream) {
  // Characters are collected in a local vector before the fat string is made. An end of file
  // part-way then frees only the vector, with no engine string to give back. The reserve is capped
  // at 4096, so a huge length read from a damaged file does not reserve memory ahead of the
  // characters actually present.
  std::int32_t length = get_number(stream);
  if (length < 0) report_fatal("Negative string length", "GET_FAT_STR", length);
  std::vector<FatChar> characters;
  characters.reserve(static_cast<std::size_t>(std::min(length, 4096)));
  for (std::int32_t i = 0; i < length; ++i) characters.push_back(get_character(stream));
  FatChar* string = MAKE_FAT_STR(length, "GET_FAT_STR");
  std::copy(characters.begin(), characters.end(), string);
  return string;
}

IO_SYMBOL* GET_IO_SYMBOL(NetworkStream& stream) {
  // Both strings are owned here until the record is allocated, so a fatal out-of-memory there
  // gives them back.
  NamePtr package(GET_FAT_STR(stream));
  NamePtr name(GET_FAT_STR(stream));
  auto* symbol = allocate_record<IO_SYMBOL>("GET_IO_SYMBOL");
  symbol->package = package.release();
  symbol->name = name.release();
  return symbol;
}

BYTE_BLOCK* GET_BYTE_BLOCK(NetworkStream& stream) {
  std::int32_t length = get_number(stream);
  if (length < 0) report_fatal("Negative byte block length", "GET_BYTE_BLOCK", length);
  // read_raw_bytes counts nothing, so the bytes it read are added to the counter here. A short
  // read keeps the shorter block: a length of 10 with only 5 bytes left warns "Read error" with 5
  // and makes a block of length 5. The end of file then surfaces at the next GET_BYTE.
  RawBytes raw = read_raw_bytes(stream.file, static_cast<std::uint64_t>(length), "GET_BYTE_BLOCK");
  auto read = static_cast<std::int32_t>(raw.length);
  stream.counter += static_cast<std::uint32_t>(read);
  if (read < length) report_warning("Read error", "GET_BYTE_BLOCK", read);
  auto* block = allocate_record<BYTE_BLOCK>("GET_BYTE_BLOCK");
  block->length = read;
  block->bytes = raw.bytes.release();
  return block;
}

OBJECT* get_object(NetworkStream& stream) {
  // The type is checked before any allocation, so an illegal type leaves nothing to free.
  std::int32_t type = get_number(stream);
  if (type < kIntegerObject || type > kByteBlockObject)
    report_fatal("Illegal object type", "get_object", type);
  // Typed as an integer until its value is in, so that an abandoned read frees the record alone.
  ObjectPtr object(allocate_record<OBJECT>("get_object"));
  object->type = kIntegerObject;
  OBJECT& value = *object;
  switch (type) {
    case kIntegerObject:
      value.value.integer = get_number(stream);
      break;
    case kCharacterObject:
      value.value.character = get_character(stream);
      break;
    case kStringObject:
      value.value.string = GET_FAT_STR(stream);
      break;
    case kSymbolObject:
      value.value.symbol = GET_IO_SYMBOL(stream);
      break;
    case kPairObject:
    case kSequenceObject:
      value.value.sequence = get_sequence(stream);
      break;
    case kByteBlockObject:
      value.value.byte_block = GET_BYTE_BLOCK(stream);
      break;
  }
  // The real type is set only now that its value is in place; until then the record is freed as an
  // integer, which holds nothing to give back.
  value.type = type;
  return object.release();
}

SEQUENCE* get_sequence(NetworkStream& stream) {
  // Constructed first, so that this level is counted before any element, nested or not, is read.
  NestingLevel level;
  std::int32_t length = get_number(stream);
  if (length < 0) report_fatal("Negative sequence length", "get_sequence", length);
  std::int32_t element_type = get_number(stream);
  if (!is_sequence_element_type(element_type))
    report_fatal("Illegal sequence type", "get_sequence", element_type);
  SequencePtr sequence(allocate_record<SEQUENCE>("get_sequence"));
  sequence->element_type = element_type;
  // Nothing follows a length of 0, so the package string is read, and the record that holds it is
  // made, only when there are names to follow.
  if (length > 0 && element_type == kPackageSymbolElements) {
    NamePtr package(GET_FAT_STR(stream));
    sequence->items.package_symbols = allocate_record<PACKAGE_SYMBOLS>("get_sequence");
    sequence->items.package_symbols->package = package.release();
  }
  read_elements(stream, sequence.get(), length);
  return sequence.release();
}

void get_props(NetworkStream& stream, NETWORK* network, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    NamePtr name(GET_FAT_STR(stream));
    ObjectPtr value(get_object(stream));
    // The network takes both over once ADD_PROP returns; when it cannot (out of memory) they
    // are still ours to give back.
    ADD_PROP(network, name.get(), value.get());
    name.release();
    value.release();
  }
}

}  // namespace fst
