// Network slots and the joining of results; see network_slots.h.
#include "lemmatizer_library/morfes03/network_slots.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/lookup/apply_network.h"
#include "lemmatizer_library/lookup/lookup_record.h"
#include "lemmatizer_library/lookup/lookup_state.h"
#include "lemmatizer_library/lookup/path_text.h"
#include "platform/automation_string/automation_string.h"
#include "platform/path/native_path.h"

namespace fst {
namespace {

// Indexed by slot number, so slot n is slots[n] and the file's lookups need no offset; RELEASE_ALL
// walks all six entries, index 0 included.
LOOKUP_RECORD* slots[kSlotCount + 1];  // index 0 unused
std::int32_t loaded_count = 0;
// The callback JOIN_RESULT receives only the path end, so LOOKUP_WORD leaves the buffer and its
// current length here for it to append to.
char* join_target = nullptr;  // the result buffer of the lookup under way
std::int32_t join_length = 0;
// Scratch for one path's text, so a text that turns out too long is dropped without touching the
// joined buffer.
char one_result[kOneResultBytes];
char joined[kJoinedResultBytes];

bool valid_slot(std::int32_t slot) { return slot >= 1 && slot <= kSlotCount; }

}  // namespace

std::int32_t LOAD_NETWORK_FILE(const char* path, std::int32_t slot) {
  if (path == nullptr) return 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(platform::native_path(path).c_str(), "rb"), std::fclose);
  if (file == nullptr || !valid_slot(slot)) return 0;
  if (slots[slot] != nullptr) RELEASE_ALL();
  try {
    // The lookup's start-up runs only when no slot holds a file, so a second slot's load keeps the
    // state the first one set up.
    if (loaded_count == 0) INIT_LOOKUP();  // every slot is empty: a fresh start
    slots[slot] = MAKE_LOOKUP_RECORD(file.release());
  } catch (const FatalError&) {
    slots[slot] = nullptr;
  }
  if (slots[slot] == nullptr) return 0;
  ++loaded_count;
  return 1;
}

std::int32_t LOOKUP_WORD(std::int32_t slot, const char* word, char* result_buffer) {
  if (!valid_slot(slot) || slots[slot] == nullptr) return 0;
  // Reset before the walk so a lookup never appends to the results of the one before.
  join_target = result_buffer;
  join_length = 0;
  LabelId* input = PARSE_LOWER_WORD(slots[slot], word);
  return APPLY_LOWER_INPUT(input, slots[slot]->net, JOIN_RESULT);
}

std::int32_t RELEASE_ALL() {
  for (LOOKUP_RECORD*& record : slots) {
    FREE_LOOKUP_RECORD(record);
    record = nullptr;
  }
  loaded_count = 0;
  return 1;
}

void JOIN_RESULT(const LabelId* path_end) {
  // Also true after earlier paths were left out uncounted, so the buffer restarts empty and the
  // first kept text gets no leading comma.
  if (RESULT_COUNT() == 0) {
    join_target[0] = '\0';
    join_length = 0;
  }
  const std::int32_t length =
      PATH_UPPER_TEXT(PATH_START(), PATH_LENGTH(path_end), one_result, kOneResultBytes);
  // A length equal to the buffer size means the text did not fit in 199 bytes: the path is skipped
  // and not counted.
  if (length == kOneResultBytes) return;
  if (RESULT_COUNT() > 0) {
    // Kept only if the comma and text fit in 239 bytes: 119 + 1 + 119 = 239 is joined, 119 + 1 +
    // 120 = 240 is dropped.
    if (join_length + 1 + length > kJoinedResultBytes - 1) return;
    join_target[join_length++] = ',';
  }
  // The NUL is copied too, so the joined text is terminated after every append and needs no end
  // step.
  std::memcpy(join_target + join_length, one_result, static_cast<std::size_t>(length) + 1);
  join_length += length;
  COUNT_RESULT();
}

char* LEMMATIZE_WORD(const char* word) {
  std::int32_t count = 0;
  if (word != nullptr) {
    try {
      count = LOOKUP_WORD(1, word, joined);
    } catch (const FatalError&) {
      count = 0;
    }
  }
  // A lookup that joined nothing, an empty slot or a fatal error all give the not-found text.
  const char* text = count > 0 ? joined : kNotFoundText;
  return platform::automation::alloc_string(text,
                                            static_cast<std::uint32_t>(std::strlen(text) + 1));
}

}  // namespace fst
