// Test helpers that read a network description back: the depth-first arcs of a standard
// record decoded as the reader rebuilds them, and a lookup over a description's states.
#ifndef ZZ_TOOLS_NETWORK_WRITER_TESTS_NETWORK_WALK_H_
#define ZZ_TOOLS_NETWORK_WRITER_TESTS_NETWORK_WALK_H_

#include <cstdint>
#include <string>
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

// The text of one side (0 upper, 1 lower) of a label of a description whose atoms are
// symbols named by single characters; EPSILON is "".
inline std::string side_text(const Network& network, int32_t label, int side) {
  const std::vector<int32_t>& components = network.alphabet.labels.at(label);
  const int32_t atom = components.size() == 1 ? components[0] : components.at(side);
  if (atom == 0) return "";
  std::string text;
  for (char16_t c : network.alphabet.atoms.items.at(atom - 2).text) text += static_cast<char>(c);
  return text;
}

// The upper texts of all accepting paths whose lower side spells `word` (one symbol per
// byte), in the depth-first arc order in which the lookup delivers them.
inline void walk_lower(const Network& network, int32_t state, const std::string& word,
                       size_t at, const std::string& upper, std::vector<std::string>& results) {
  const State& s = network.states[state];
  if (at == word.size() && s.final) results.push_back(upper);
  for (const Arc& arc : s.arcs) {
    const std::string lower = side_text(network, arc.label, 1);
    if (!lower.empty() && (at >= word.size() || lower != word.substr(at, 1))) continue;
    walk_lower(network, arc.destination, word, at + lower.size(),
               upper + side_text(network, arc.label, 0), results);
  }
}

inline std::vector<std::string> lookup(const Network& network, const std::string& word) {
  std::vector<std::string> results;
  walk_lower(network, 0, word, 0, "", results);
  return results;
}

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_TESTS_NETWORK_WALK_H_
