// Depth-first numbering and writing of the states and arcs of a standard network.
#include "tools/network_writer/standard_arcs.h"

#include <string>
#include <utility>

namespace network_writer {
namespace {

struct Visit {
  int32_t state;
  size_t next_arc;
};

// Walks the arcs in the order the reader meets them, numbering states at first sight; when
// `out` is given, writes each arc. Returns the states in number order.
std::vector<int32_t> walk_depth_first(const Network& network, Bytes* out) {
  const std::vector<State>& states = network.states;
  if (states.empty()) throw WriteError("a network needs a start state");
  std::vector<int32_t> number(states.size(), -1);
  std::vector<int32_t> order{0};
  number[0] = 0;
  std::vector<Visit> stack;
  if (!states[0].arcs.empty()) stack.push_back({0, 0});
  while (!stack.empty()) {
    Visit& visit = stack.back();
    const std::vector<Arc>& arcs = states[visit.state].arcs;
    if (visit.next_arc == arcs.size()) {
      stack.pop_back();
      continue;
    }
    const Arc& arc = arcs[visit.next_arc++];
    const bool last = visit.next_arc == arcs.size();
    if (arc.destination < 0 || static_cast<size_t>(arc.destination) >= states.size()) {
      throw WriteError("an arc of state " + std::to_string(visit.state) + " leads to state " +
                       std::to_string(arc.destination) + ", which does not exist");
    }
    if (arc.label < 0)
      throw WriteError("an arc has the negative label index " + std::to_string(arc.label));
    const State& destination = states[arc.destination];
    if (out) put_arc_header(*out, static_cast<uint32_t>(arc.label), last, destination.final);
    if (number[arc.destination] < 0) {
      number[arc.destination] = static_cast<int32_t>(order.size());
      order.push_back(arc.destination);
      if (!destination.arcs.empty()) {
        stack.push_back({arc.destination, 0});  // its first arc header follows at once
        continue;
      }
    }
    if (out) put_number(*out, number[arc.destination]);
  }
  if (order.size() != states.size()) {
    for (size_t i = 0; i < states.size(); ++i) {
      if (number[i] < 0) {
        throw WriteError("state " + std::to_string(i) + " cannot be reached from the start");
      }
    }
  }
  return order;
}

}  // namespace

std::vector<int32_t> depth_first_order(const Network& network) {
  return walk_depth_first(network, nullptr);
}

void write_standard_arcs(Bytes& out, const Network& network) { walk_depth_first(network, &out); }

int64_t arc_count(const Network& network) {
  int64_t count = 0;
  for (const State& state : network.states) count += static_cast<int64_t>(state.arcs.size());
  return count;
}

}  // namespace network_writer
