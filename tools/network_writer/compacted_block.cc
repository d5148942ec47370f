// Lays out and writes compacted arc blocks.
#include "tools/network_writer/compacted_block.h"

#include <string>
#include <vector>

#include "lemmatizer_library/reader/network_format.h"
#include "tools/network_writer/standard_arcs.h"

namespace network_writer {
namespace {

constexpr uint8_t kFiller = 0;  // the padding after the type byte

// Per-state placement shared by the encoders: number_states fills order and number,
// lay_out_byte_coded fills position, destination_width and length, and encode_word_coded fills
// position itself.
struct Layout {
  std::vector<int32_t> order;                          // depth-first order: number -> state index
  std::vector<int32_t> number;                         // state index -> number
  std::vector<uint64_t> position;                      // state index -> offset in the block
  std::vector<std::vector<size_t>> destination_width;  // per state, per arc
  // The size of a byte-coded block: the offset just past the last state, with the type byte and
  // the padding included.
  uint64_t length = 0;
};

// Numbers the states in depth-first order, so number[order[n]] == n for each n. Positions start at
// 0, and destination_width stays empty for the layout pass to fill.
Layout number_states(const Network& network) {
  Layout layout;
  layout.order = depth_first_order(network);
  layout.number.assign(network.states.size(), 0);
  for (size_t n = 0; n < layout.order.size(); ++n) {
    layout.number[layout.order[n]] = static_cast<int32_t>(n);
  }
  layout.position.assign(network.states.size(), 0);
  return layout;
}

// Assigns offsets to the states of a byte-coded block; for type 0 widens destination fields
// until every offset fits its field. Widths only grow, so this ends.
void lay_out_byte_coded(const Network& network, const CompactedArcs& compacted, bool names_matter,
                        uint32_t sentinel, Layout& layout) {
  const int block_type = compacted.block_type;
  const size_t fixed = static_cast<size_t>(block_type);
  for (const State& state : network.states) {
    // Type 0 starts every destination at one byte and lets the loop below widen it. Types 1 to 4
    // give every destination block_type bytes, so type 3 lays out three bytes per destination.
    layout.destination_width.emplace_back(state.arcs.size(), block_type == 0 ? 1 : fixed);
  }
  for (bool changed = true; changed;) {
    // States begin after the type byte and the padding: with padding 3 the first state sits at
    // offset 4.
    uint64_t position = 1 + uint64_t{compacted.padding};
    for (int32_t s : layout.order) {
      layout.position[s] = position;
      // With names_matter, each state's depth-first number comes first, so the state's offset is
      // the offset of that number.
      if (names_matter) position += block_number_length(layout.number[s]);
      const State& state = network.states[s];
      // A state without arcs takes one sentinel label field and no destination, which matches what
      // encode_byte_coded writes for it.
      if (state.arcs.empty()) position += block_label_field_length(sentinel);
      for (size_t a = 0; a < state.arcs.size(); ++a) {
        position += block_label_field_length(static_cast<uint32_t>(state.arcs[a].label)) +
                    layout.destination_width[s][a];
      }
    }
    layout.length = position;
    changed = false;
    // Fixed widths never change, so one pass settles every offset.
    if (block_type != 0) break;
    for (int32_t s : layout.order) {
      const State& state = network.states[s];
      for (size_t a = 0; a < state.arcs.size(); ++a) {
        // Widening a field moves every later state, so each pass checks widths against the offsets
        // it has just computed. The loop runs again, recomputing the offsets with the wider
        // fields, until a pass widens nothing.
        const size_t needed = block_number_length(layout.position[state.arcs[a].destination]);
        if (needed > layout.destination_width[s][a]) {
          layout.destination_width[s][a] = needed;
          changed = true;
        }
      }
    }
  }
}

ArcBlock encode_byte_coded(const Network& network, const CompactedArcs& compacted) {
  const int block_type = compacted.block_type;
  const bool names_matter = (network.flags & stored_flag::kNamesMatter) != 0;
  // The sentinel label index is one past the last real label. With 40 labels it is 40, and it
  // marks a state that has no arcs.
  const uint32_t sentinel = static_cast<uint32_t>(network.alphabet.labels.size());
  Layout layout = number_states(network);
  lay_out_byte_coded(network, compacted, names_matter, sentinel, layout);
  ArcBlock result;
  Bytes& block = result.bytes;
  // The type byte and the padding come first, as the layout assumed when it placed the first state
  // at 1 + padding.
  block.push_back(compacted.block_type);
  block.resize(block.size() + compacted.padding, kFiller);
  for (int32_t s : layout.order) {
    if (names_matter) put_block_number(block, layout.number[s]);
    const State& state = network.states[s];
    // The sentinel field is written as not final and as the state's last arc.
    if (state.arcs.empty()) put_block_label_field(block, sentinel, false, true);
    for (size_t a = 0; a < state.arcs.size(); ++a) {
      const Arc& arc = state.arcs[a];
      // The final bit written with an arc is the destination state's final flag, not the flag of
      // the state that holds the arc.
      const bool final = network.states[arc.destination].final;
      // The last-arc bit is set only on the state's final arc, for example the third of three
      // arcs.
      put_block_label_field(block, static_cast<uint32_t>(arc.label), final,
                            a + 1 == state.arcs.size());
      const uint64_t destination = layout.position[arc.destination];
      if (block_type == 0) {
        // Writing each destination in the width the layout settled on keeps every later state at
        // the offset the layout computed.
        put_block_number(block, destination, layout.destination_width[s][a]);
      } else {
        // put_fixed_destination takes a uint32_t, so a larger offset raises WriteError before the
        // cast.
        if (destination > UINT32_MAX) throw WriteError("arc block too large");
        put_fixed_destination(block, static_cast<uint32_t>(destination), block_type);
      }
    }
  }
  // The start offset is the offset where state 0 was placed.
  result.start_offset = static_cast<int64_t>(layout.position[0]);
  return result;
}

// Writes one fixed-size arc. It is a little-endian 16-bit word holding the label index shifted by
// kWordLabelShift plus the last-arc and destination-final bits, followed by one destination byte
// for each shift in kWordDestinationShifts, in that order.
void put_word_coded_arc(Bytes& block, int64_t label_index, bool final, bool last,
                        uint64_t destination) {
  // An index above kLargestWordLabel raises WriteError that names the index; this includes the
  // sentinel when the alphabet is that large.
  if (label_index > network_format::kLargestWordLabel) {
    throw WriteError("label index " + std::to_string(label_index) +
                     " does not fit a word-coded arc");
  }
  if (destination > UINT32_MAX) throw WriteError("arc block too large");
  uint16_t word = static_cast<uint16_t>(label_index << network_format::kWordLabelShift);
  if (last) word |= network_format::kWordLastArc;
  if (final) word |= network_format::kWordDestinationFinal;
  block.push_back(static_cast<uint8_t>(word & 0xFF));
  block.push_back(static_cast<uint8_t>(word >> 8));
  const uint32_t value = static_cast<uint32_t>(destination);
  for (int shift : network_format::kWordDestinationShifts) {
    block.push_back(static_cast<uint8_t>(value >> shift));
  }
}

ArcBlock encode_word_coded(const Network& network, const CompactedArcs& compacted) {
  const int64_t sentinel = static_cast<int64_t>(network.alphabet.labels.size());
  Layout layout = number_states(network);
  // Every arc takes kWordArcBytes and an arcless state takes one sentinel arc, so one pass fixes
  // all offsets. After a state at offset 1 with 3 arcs, the next state starts at 1 + 3 *
  // kWordArcBytes. Word-coded states carry no depth-first number, whatever names_matter says.
  uint64_t position = 1 + uint64_t{compacted.padding};
  for (int32_t s : layout.order) {
    layout.position[s] = position;
    const size_t arcs = network.states[s].arcs.size();
    position += network_format::kWordArcBytes * (arcs == 0 ? 1 : arcs);
  }
  ArcBlock result;
  Bytes& block = result.bytes;
  block.push_back(kBlockTypeWordCoded);
  block.resize(block.size() + compacted.padding, kFiller);
  for (int32_t s : layout.order) {
    const State& state = network.states[s];
    // The sentinel arc has destination 0 and is marked as the state's last arc.
    if (state.arcs.empty()) put_word_coded_arc(block, sentinel, false, true, 0);
    for (size_t a = 0; a < state.arcs.size(); ++a) {
      const Arc& arc = state.arcs[a];
      put_word_coded_arc(block, arc.label, network.states[arc.destination].final,
                         a + 1 == state.arcs.size(), layout.position[arc.destination]);
    }
  }
  result.start_offset = static_cast<int64_t>(layout.position[0]);
  return result;
}

}  // namespace

// Byte-coded types take the iterative layout and the word-coded type takes the fixed one. Any
// other type is the type byte followed by the payload as given, with no padding and ArcBlock's
// default start offset of 1.
ArcBlock encode_arc_block(const Network& network, const CompactedArcs& compacted) {
  if (compacted.block_type <= network_format::kLargestByteCodedBlock) {
    return encode_byte_coded(network, compacted);
  }
  if (compacted.block_type == kBlockTypeWordCoded) return encode_word_coded(network, compacted);
  ArcBlock result;
  result.bytes.push_back(compacted.block_type);
  result.bytes.insert(result.bytes.end(), compacted.payload.begin(), compacted.payload.end());
  return result;
}

}  // namespace network_writer
