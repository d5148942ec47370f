// Longest-match tokenising: one table step per byte, into one parse record kept for the process.
#include "lemmatizer_library/lookup/parse_word.h"

#include <cstdint>
#include <cstring>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {
namespace {

constexpr std::size_t kFirstCapacity = 80;

struct ParseRecord {
  std::size_t capacity;
  LabelId* ids;
};

// One record for the process whose ids every call rewrites, so a caller that keeps a result across
// calls must copy it.
ParseRecord parse_record = {0, nullptr};

// The record only grows; the size check makes a request too large to multiply fail through the
// same fatal report as a failed allocation.
void make_room(std::size_t needed) {
  if (parse_record.ids != nullptr && needed <= parse_record.capacity) return;
  const bool first = parse_record.ids == nullptr;
  // Example: a first word of 5 bytes needs 6 ids and gets 80; a later word of 100 bytes needs 101
  // and gets exactly 101.
  const std::size_t capacity = first && needed < kFirstCapacity ? kFirstCapacity : needed;
  void* ids = capacity > SIZE_MAX / sizeof(LabelId)
                  ? nullptr
                  : reallocate(parse_record.ids, capacity * sizeof(LabelId));
  if (ids == nullptr) report_out_of_memory(first ? "MAKE_PARSE_RECORD" : "PARSE_WORD");
  parse_record.ids = static_cast<LabelId*>(ids);
  parse_record.capacity = capacity;
}

}  // namespace

LabelId* PARSE_WORD(const char* word, const PARSE_TABLE* root) {
  // One id per byte is enough, since every id emitted uses at least one byte, plus one for the
  // ending kNoLabel.
  make_room(std::strlen(word) + 1);
  LabelId* out = parse_record.ids;
  const auto* p = reinterpret_cast<const unsigned char*>(word);
  while (*p != 0) {
    LabelId candidate = kNoLabel;
    const unsigned char* match_end = p;
    const unsigned char* examined_end = p;  // just after the last byte the walk looked at
    const PARSE_TABLE* table = root;
    for (;;) {
      const TRIE_NODE* node = table->entries[*examined_end++];
      if (node == nullptr) break;
      // Prefix-only nodes hold kNoLabel, so only nodes that end a symbol become candidates, and
      // the last one taken is the longest match.
      if (node->id >= 0) {
        candidate = node->id;
        match_end = examined_end;
      }
      // Stops at the word's end, so the walk never reads past its NUL.
      if (*examined_end == 0 || node->next == nullptr) break;
      table = node->next;
    }
    if (candidate != kNoLabel) {
      *out++ = candidate;
      p = match_end;
    } else {
      *out++ = OTHER;
      p = examined_end;
    }
  }
  *out = kNoLabel;
  return parse_record.ids;
}

}  // namespace fst
