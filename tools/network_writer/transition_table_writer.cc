// Writes transition tables, little-endian; the layout is in transition_table_writer.h.
#include "tools/network_writer/transition_table_writer.h"

#include <string>
#include <vector>

namespace network_writer {
namespace {

// The fields up to offset 44 plus 32 bytes of array slots, so the alphabet always starts at offset
// 76.
constexpr size_t kRecordSize = 76;

// Appends the lowest `width` bytes of value, least significant first; with width 2, 0x0102 gives
// 02 01 and any higher bytes are dropped.
void put_little(Bytes& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Overwrites four bytes already present, so the caller must have grown out past offset + 4.
void set_little32(Bytes& out, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The width comes from sizeof(Word), so 16-bit arrays take two bytes per entry and 32-bit arrays
// take four.
template <typename Word>
void put_array(Bytes& out, const std::vector<Word>& words) {
  for (Word word : words) put_little(out, word, sizeof(Word));
}

// A 0 byte ends each name in the layout, so an inner 0 could not be told apart from the end; such
// a name is refused before its bytes are appended.
void put_name(Bytes& out, const std::string& name) {
  if (name.find('\0') != std::string::npos) {
    throw WriteError("a transition table name holds a 0 byte");
  }
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(0);
}

void check_size(size_t size, size_t expected, const char* what) {
  if (size != expected) {
    throw WriteError(std::string("transition table: ") + what + " has " + std::to_string(size) +
                     " entries, expected " + std::to_string(expected));
  }
}

// All array sizes are checked before the record is reserved, so a size error leaves out as it was.
void check_sizes(const TransitionTable& table) {
  const size_t states = table.state_words_1.size();
  const size_t transitions = table.transition_shorts.size();
  check_size(table.state_words_2.size(), states, "state_words_2");
  check_size(table.transition_words_1.size(), transitions, "transition_words_1");
  // The four-array form writes no extra arrays, so they must be empty; the seven-array form needs
  // one transition_words_2 entry per transition and one extra word per extra short.
  if (table.form_flags & 1) {
    check_size(table.transition_words_2.size(), 0, "transition_words_2");
    check_size(table.extra_shorts.size(), 0, "extra_shorts");
    check_size(table.extra_words.size(), 0, "extra_words");
  } else {
    check_size(table.transition_words_2.size(), transitions, "transition_words_2");
    check_size(table.extra_words.size(), table.extra_shorts.size(), "extra_words");
  }
  // The label count is written in 16 bits, so it holds at most 0xFFFF labels.
  if (table.alphabet.size() > 0xFFFF) throw WriteError("transition table: too many labels");
}

}  // namespace

void write_transition_table(Bytes& out, const TransitionTable& table) {
  check_sizes(table);
  const size_t record = out.size();
  // The record is zero-filled, and only the flags and the three counts are set; every other slot
  // stays 0.
  out.resize(record + kRecordSize, 0);
  set_little32(out, record + 0, table.form_flags);
  set_little32(out, record + 28, static_cast<uint32_t>(table.transition_shorts.size()));
  set_little32(out, record + 36, static_cast<uint32_t>(table.state_words_1.size()));
  set_little32(out, record + 40, static_cast<uint32_t>(table.extra_shorts.size()));

  put_little(out, static_cast<uint32_t>(table.alphabet.size()), 2);
  for (const TableLabel& label : table.alphabet) {
    put_little(out, label.kind, 2);
    put_name(out, label.upper);
    // Kind 1 carries one name, and any other kind writes two, upper then lower.
    if (label.kind != 1) put_name(out, label.lower);
  }

  put_array(out, table.state_words_1);
  put_array(out, table.state_words_2);
  put_array(out, table.transition_shorts);
  put_array(out, table.transition_words_1);
  // The three seven-array fields follow the four common arrays only when bit 0 is clear, matching
  // the checks in check_sizes.
  if ((table.form_flags & 1) == 0) {
    put_array(out, table.transition_words_2);
    put_array(out, table.extra_shorts);
    put_array(out, table.extra_words);
  }
}

}  // namespace network_writer
