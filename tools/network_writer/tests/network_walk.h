// A test helper that reads a network description back: the depth-first arcs of a standard
// record decoded as the reader rebuilds them.
#ifndef ZZ_TOOLS_NETWORK_WRITER_TESTS_NETWORK_WALK_H_
#define ZZ_TOOLS_NETWORK_WRITER_TESTS_NETWORK_WALK_H_

#include <cstdint>
#include <vector>

#include "tools/network_writer/network_description.h"

namespace network_writer {

// Decodes standard arcs starting at `bytes[position]` as the reader does (a lookahead byte,
// a stack of states being read) and returns the states in file number order. `start_final`
// is the start state's finality. `position` ends after the arcs' last byte.
inline std::vector<State> decode_standard_arcs(const Bytes& bytes, size_t& position,
                                               int64_t arc_count, bool start_final) {
  std::vector<State> states(1);
  states[0].final = start_final;
  if (arc_count <= 0) return states;
  std::vector<int32_t> stack{0};
  int32_t source = 0;
  uint8_t lookahead = bytes.at(position++);
  while (!stack.empty()) {
    uint8_t byte = lookahead;
    const bool final = byte & 0x10;
    const bool last = byte & 0x20;
    int32_t label = byte & 0x0F;
    while (byte & 0x80) {
      byte = bytes.at(position++);
      label = label << 7 | (byte & 0x7F);
    }
    const size_t arc = states[source].arcs.size();
    states[source].arcs.push_back({label, -1});
    uint8_t next = bytes.at(position++);
    if (next & 0x40) {
      const int32_t state = static_cast<int32_t>(states.size());
      states.push_back(State{final, {}});
      states[source].arcs[arc].destination = state;
      if (last) stack.pop_back();
      stack.push_back(state);
      source = state;
      lookahead = next;
      continue;
    }
    int32_t number = next & 0x3F;
    while (next & 0x80) {
      next = bytes.at(position++);
      number = number << 7 | (next & 0x7F);
    }
    if (number == static_cast<int32_t>(states.size())) states.push_back(State{final, {}});
    states[source].arcs[arc].destination = number;
    if (last) {
      stack.pop_back();
      if (!stack.empty()) source = stack.back();
    }
    if (!stack.empty()) lookahead = bytes.at(position++);
  }
  return states;
}

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_TESTS_NETWORK_WALK_H_
