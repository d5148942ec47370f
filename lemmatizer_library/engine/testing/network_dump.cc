// Test support: text dumps of networks.
#include "lemmatizer_library/engine/testing/network_dump.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "lemmatizer_library/engine/transition_table.h"

namespace fst::testing {
namespace {

// Indexed by bit number: dump_network names each set bit in the low 16, from bit 0 up.
constexpr const char* kFlagNames[16] = {
    "deterministic",     "pruned",        "completed",        "minimized",
    "epsilon_free",      "sorted_states", "loop_free",        "bit7",
    "visit_marks_dirty", "names_matter",  "shared_arc_lists", "has_arc_user_pointer",
    "closed_sigma",      "start_final",   "tabular",          "compacted",
};

// States are numbered in a first pass so an arc can name a destination that comes later in the
// list; a destination not in the list prints as "s?".
std::string state_lines(const NETWORK* network) {
  std::map<const STATE*, int> numbers;
  int next = 0;
  for (const STATE* s = network->states.first; s != nullptr; s = s->next) numbers[s] = next++;
  auto name = [&](const STATE* s) {
    auto found = numbers.find(s);
    return found == numbers.end() ? std::string("s?") : "s" + std::to_string(found->second);
  };
  std::string text;
  for (const STATE* s = network->states.first; s != nullptr; s = s->next) {
    text += name(s);
    if (s == network->start.state) text += " start";
    if ((s->flags & kStateFinal) != 0) text += " final";
    text += ":";
    for (const ARC* arc = s->arcs; arc != nullptr; arc = arc->next) {
      // The first arc follows a space and later ones a comma, giving e.g. "s0 start: a -> s1, b ->
      // s2".
      text +=
          (arc == s->arcs ? " " : ", ") + label_text(arc->label) + " -> " + name(arc->destination);
    }
    text += "\n";
  }
  return text;
}

}  // namespace

std::string label_text(LabelId id) {
  char* buffer = nullptr;
  std::size_t size = 0;
  // open_memstream writes into a buffer it allocates itself; buffer and size are final only after
  // fclose, so they are read after it and the buffer is freed with free.
  std::FILE* stream = open_memstream(&buffer, &size);
  PRINT_LABEL(id, stream);
  std::fclose(stream);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

std::string alphabet_text(const ALPHABET* alphabet) {
  std::string text;
  for (std::int32_t i = 0; i < alphabet->len; ++i) {
    LabelId id;
    // A label list holds ids; in a binary vector the index is the id and a nonzero slot marks a
    // member, so slots {0,1,0,1} print labels 1 and 3.
    if (alphabet->type == kLabelList) {
      id = alphabet->items[i];
    } else if (alphabet->items[i] != 0) {
      id = static_cast<LabelId>(i);
    } else {
      continue;
    }
    if (!text.empty()) text += " ";
    text += label_text(id);
  }
  return text;
}

std::string dump_network(const NETWORK* network) {
  std::string text = "flags:";
  // Flag bits above 15 are not shown.
  for (int bit = 0; bit < 16; ++bit) {
    if ((network->flags & (1u << bit)) != 0) text += std::string(" ") + kFlagNames[bit];
  }
  text += "\narity " + std::to_string(network->arity) + ", states " +
          std::to_string(network->state_count) + ", arcs " + std::to_string(network->arc_count) +
          "\n";
  // A null alphabet prints as "none".
  text += "labels: " + (network->labels ? alphabet_text(network->labels) : "none") + "\n";
  text += "sigma: " + (network->sigma ? alphabet_text(network->sigma) : "none") + "\n";
  // Only networks stored as state cells list their states; any other storage value adds no line.
  switch (network->arc_storage) {
    case kStateCells:
      text += state_lines(network);
      break;
    case kArcBlock:
      text += "block: " + std::to_string(network->block_length) + " bytes, start at " +
              std::to_string(network->start.position - network->states.block) + "\n";
      break;
    case kTransitionTable:
      text += "table: " + std::to_string(network->states.table->state_count) + " states, " +
              std::to_string(network->states.table->transition_count) + " transitions\n";
      break;
  }
  return text;
}

}  // namespace fst::testing
