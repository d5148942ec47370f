// Reads standard arcs and states, and compacted arc blocks.
#include "lemmatizer_library/reader/arc_reader.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/stack.h"
#include "lemmatizer_library/reader/network_format.h"

namespace fst {

namespace {

using network_format::kArcDestinationFinal;
using network_format::kArcHeaderMark;
using network_format::kArcLabelBits;
using network_format::kArcLast;
using network_format::kNumberGroupBits;
using network_format::kNumberMore;

// Deleter so the stack of states to read is freed when a fatal error unwinds the reading.
struct FreeStack {
  void operator()(STACK* stack) const { free_stack(stack); }
};

// What the reading of one record's standard arcs needs: the state table (state number to
// state; it grows with the states made, up to the record's state count), the stack of the
// states whose arcs are being read, and the current source.
struct ArcReading {
  NetworkStream& stream;
  NETWORK* network;
  std::int32_t state_count;
  // Index is the state number; the start state is entry 0 and each new state takes the next
  // number.
  std::vector<STATE*> state_table;
  // Its top is the state whose arcs are being read; a state is popped once its last arc is read.
  std::unique_ptr<STACK, FreeStack> to_read;
  STATE* source = nullptr;
};

void mark_final(STATE* state) { state->flags |= kStateFinal; }

// Makes the state with the next number, final when asked.
STATE* new_state(ArcReading& reading, bool final) {
  // A state beyond the record's declared count is fatal, which also bounds the table's growth.
  if (static_cast<std::int64_t>(reading.state_table.size()) >= reading.state_count) {
    report_fatal("More states than the state count", "get_arc", reading.state_count);
  }
  STATE* state = make_state(nullptr, reading.network);
  try {
    // The growth can fail for a large count; the memory failure is reported and the operation
    // abandoned.
    reading.state_table.push_back(state);
  } catch (const std::bad_alloc&) {
    io_print(stderr, "Read failed. Not enough memory ");
    io_print(stderr, "for %ld states.\n", static_cast<long>(reading.state_count));
    abandon_operation("Read failed. Not enough memory", "GET_ARCS_AND_STATES", reading.state_count);
  }
  if (final) mark_final(state);
  return state;
}

// The state a destination number names: one already made, or the next one.
STATE* numbered_state(ArcReading& reading, std::uint32_t number, bool final) {
  // With states 0 to 2 made: 2 names an existing state, 3 makes a new one, 5 is fatal, the message
  // telling whether 5 is still under the count.
  std::uint64_t made = reading.state_table.size();
  if (number < made) return reading.state_table[number];
  if (number == made) return new_state(reading, final);
  auto shown = static_cast<int>(number);
  if (number < static_cast<std::uint64_t>(reading.state_count))
    report_fatal("no state at loc", "get_arc", shown);
  report_fatal("State number out of range", "get_arc", shown);
}

// Reads one arc: its header is the lookahead byte; afterwards the lookahead begins the next.
void get_arc(ArcReading& reading) {
  NetworkStream& stream = reading.stream;
  // The header byte carries the arc-header mark, the destination-final and last-arc bits and the
  // first label index bits.
  int header = stream.lookahead;
  if (!(header & kArcHeaderMark)) report_fatal("Arc header expected", "get_arc", header);
  bool final = header & kArcDestinationFinal;
  bool last = header & kArcLast;
  std::uint32_t index = header & kArcLabelBits;
  // Each extra byte adds 7 bits: header label bits 1, then a byte with group 5 and no more flag,
  // give 1 * 128 + 5 = 133.
  for (int byte = header; byte & kNumberMore;) {
    byte = GET_BYTE(stream);
    index = (index << 7) + static_cast<std::uint32_t>(byte & kNumberGroupBits);
  }
  const ALPHABET* labels = reading.network->labels;
  if (index >= static_cast<std::uint32_t>(labels->len)) {
    report_fatal("Label index out of range", "get_arc", static_cast<int>(index));
  }
  ARC* arc = make_arc(labels->items[index], nullptr, reading.network);
  add_arc(arc, reading.source, reading.network);

  // Another arc header right after this one means the destination is a new state whose arcs follow
  // here, depth first.
  int next = GET_BYTE(stream);
  if (next & kArcHeaderMark) {
    arc->destination = new_state(reading, final);
    // Popping the finished source before pushing the destination keeps only states with arcs still
    // to read on the stack.
    if (last) pop(reading.to_read.get());
    push(arc->destination, reading.to_read.get());
    reading.source = arc->destination;
    stream.lookahead = next;
    return;
  }
  // Otherwise the byte begins the destination's state number, which may name an earlier state, the
  // next new one, or be fatal.
  arc->destination = numbered_state(reading, finish_unsigned_number(next, stream), final);
  if (last) {
    pop(reading.to_read.get());
    // The last arc of this state ends it, so reading resumes with the state below it on the stack.
    reading.source = static_cast<STATE*>(peek(reading.to_read.get()));
  }
  stream.lookahead = GET_BYTE(stream);
}

// Puts the network's states in state-number order, the start state first.
void chain_in_order(NETWORK* network, const std::vector<STATE*>& state_table) {
  // The table always holds at least the start state, so back() and front() are valid.
  for (std::size_t i = 0; i + 1 < state_table.size(); ++i)
    state_table[i]->next = state_table[i + 1];
  state_table.back()->next = nullptr;
  network->states.first = state_table.front();
}

}  // namespace

bool GET_ARCS_AND_STATES(NetworkStream& stream, NETWORK* network, std::int32_t state_count,
                         std::int32_t arc_count) {
  // The start state exists even with no arcs, and takes state number 0.
  STATE* start = make_state(nullptr, network);
  network->start.state = start;
  if (network->flags & kNetStartFinal) mark_final(start);
  // get_arc expects the first arc header already in the lookahead.
  stream.lookahead = GET_BYTE(stream);

  bool ok = true;
  if (arc_count > 0) {
    ArcReading reading{stream, network, state_count, {}, nullptr, start};
    // The reserve is capped so a huge declared state count does not allocate up front.
    reading.state_table.reserve(static_cast<std::size_t>(std::min(state_count, 4096)));
    reading.state_table.push_back(start);
    reading.to_read.reset(CREATE_STACK("States to read"));
    push(start, reading.to_read.get());
    while (reading.to_read->depth > 0) get_arc(reading);
    reading.to_read.reset();
    // A mismatch returns false and leaves the states unchained; the counts are warnings here, the
    // caller decides.
    if (network->arc_count != arc_count) {
      report_warning("arc count mismatch", "GET_ARCS_AND_STATES", arc_count - network->arc_count);
      ok = false;
    } else {
      chain_in_order(network, reading.state_table);
    }
  }
  // Checked also with no arcs, where only the start state exists.
  if (network->state_count != state_count) {
    report_warning("state count mismatch", "GET_ARCS_AND_STATES",
                   state_count - network->state_count);
    ok = false;
  }
  return ok;
}

void GET_ARC_BLOCK(NetworkStream& stream, NETWORK* network) {
  std::int32_t start_offset = get_number(stream);
  std::int32_t length = get_number(stream);
  // Requires 0 <= start_offset < length, which also refuses a block length below 1.
  if (start_offset < 0 || start_offset >= length) {
    report_fatal("Start offset outside the arc block", "GET_ARC_BLOCK", start_offset);
  }
  // A short read is fatal: the block must hold exactly `length` bytes.
  RawBytes raw = read_raw_bytes(stream.file, static_cast<std::uint64_t>(length), "GET_ARC_BLOCK");
  if (raw.length < static_cast<std::uint64_t>(length))
    report_fatal("Read error", "GET_ARC_BLOCK", 0);
  // The block's ownership passes to the network by release.
  set_arc_block(network, raw.bytes.release(), length, start_offset);
  // read_raw_bytes is given only the file, so the stream's byte counter is advanced here by the
  // block's length.
  stream.counter += static_cast<std::uint32_t>(length);
  // The byte after the block becomes the lookahead for the record's next field.
  stream.lookahead = GET_BYTE(stream);
}

}  // namespace fst
