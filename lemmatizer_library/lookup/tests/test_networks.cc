// Networks for the lookup's tests; see test_networks.h.
#include "lemmatizer_library/lookup/tests/test_networks.h"

#include <algorithm>
#include <cstring>

#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/network_vector.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/lookup/apply_network.h"
#include "lemmatizer_library/lookup/parse_word.h"
#include "lemmatizer_library/lookup/path_text.h"
#include "tools/network_writer/compacted_block.h"
#include "tools/network_writer/network_description.h"

namespace fst::testing {
namespace {

// Labels in order of their first arc. The linear search keeps that order at a quadratic cost.
// EPSILON is kept only when the caller asks for it.
std::vector<LabelId> distinct_labels(const NetSpec& described, bool keep_epsilon) {
  std::vector<LabelId> ids;
  for (const NetSpec::Arc& arc : described.arcs) {
    if (arc.label == EPSILON && !keep_epsilon) continue;
    if (std::find(ids.begin(), ids.end(), arc.label) == ids.end()) ids.push_back(arc.label);
  }
  return ids;
}

ALPHABET* label_list(const std::vector<LabelId>& ids) {
  return LABELS_TO_ALPH(ids.data(), static_cast<std::int32_t>(ids.size()), kLabelList);
}

// The description of `described` for the network writer, its labels named by their indexes
// in `arc_labels`. Only the number of labels goes into a block, so the labels stay empty.
network_writer::Network writer_network(const NetSpec& described,
                                       const std::vector<LabelId>& arc_labels, bool names_matter) {
  network_writer::Network network;
  if (names_matter) network.flags |= network_writer::stored_flag::kNamesMatter;
  // One writer state per described state, with finality copied. Each arc names its label by its
  // index in `arc_labels`.
  network.alphabet.labels.resize(arc_labels.size());
  network.states.resize(described.final.size());
  for (std::size_t s = 0; s < described.final.size(); ++s) {
    network.states[s].final = described.final[s];
  }
  for (const NetSpec::Arc& arc : described.arcs) {
    const auto index =
        std::find(arc_labels.begin(), arc_labels.end(), arc.label) - arc_labels.begin();
    network.states[arc.from].arcs.push_back({static_cast<std::int32_t>(index), arc.to});
  }
  return network;
}

}  // namespace

// "" and "?" are taken before interning, so no interned symbol has either name.
LabelId symbol(const std::string& name) {
  if (name.empty()) return EPSILON;
  if (name == "?") return OTHER;
  return INTERN_SYMBOL(name.c_str());
}

// label("a", "a") is the atomic symbol a. label("N/", "") pairs N/ with an EPSILON lower side.
LabelId label(const std::string& upper, const std::string& lower) {
  if (upper == lower) return symbol(upper);
  return INTERN_PAIR_LABEL(symbol(upper), symbol(lower));
}

// Answers the new state's index: on a fresh spec, with only the start, the first call answers 1.
int NetSpec::add_state(bool is_final) {
  final.push_back(is_final);
  return static_cast<int>(final.size()) - 1;
}

void NetSpec::add_arc(int from, LabelId label, int to) { arcs.push_back({from, label, to}); }

// Every path starts at state 0 with new states, so paths share only the start. For example, {a, b}
// adds states 1 and 2, arcs 0-a->1 and 1-b->2, and marks 2 final. An empty list adds nothing.
void NetSpec::add_path(const std::vector<LabelId>& labels) {
  int from = 0;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const int to = add_state(k + 1 == labels.size());
    add_arc(from, labels[k], to);
    from = to;
  }
}

NETWORK* make_standard(const NetSpec& described) {
  NETWORK* network = MAKE_NETWORK();
  std::vector<STATE*> states;
  // The states are made in description order, so states[s] is described state s, and each arc is
  // added in described order.
  for (std::size_t s = 0; s < described.final.size(); ++s) {
    states.push_back(make_state(nullptr, network));
    if (described.final[s]) states.back()->flags |= kStateFinal;
  }
  network->start.state = states[0];
  for (const NetSpec::Arc& arc : described.arcs) {
    add_arc(make_arc(arc.label, states[arc.to], network), states[arc.from], network);
  }
  // The network's labels leave out EPSILON.
  network->labels = label_list(distinct_labels(described, false));
  return network;
}

std::vector<std::uint8_t> encode_block(const NetSpec& described, const BlockLayout& layout,
                                       std::vector<LabelId>* arc_labels) {
  *arc_labels = distinct_labels(described, true);
  const network_writer::CompactedArcs compacted{
      static_cast<std::uint8_t>(layout.type), {}, static_cast<std::uint32_t>(layout.padding)};
  return network_writer::encode_arc_block(
             writer_network(described, *arc_labels, layout.names_matter), compacted)
      .bytes;
}

NETWORK* make_compacted_from_bytes(const std::vector<std::uint8_t>& bytes,
                                   const std::vector<LabelId>& arc_labels,
                                   std::int32_t start_offset, std::uint16_t extra_flags) {
  NETWORK* network = MAKE_NETWORK();
  network->flags |= kNetCompacted | extra_flags;
  std::vector<LabelId> labels;
  for (LabelId id : arc_labels) {
    if (id != EPSILON) labels.push_back(id);
  }
  network->labels = label_list(labels);
  network->arc_labels = label_list(arc_labels);
  // One byte more than the block is allocated, and `length` leaves it out.
  auto* block = static_cast<std::uint8_t*>(allocate(bytes.size() + 1));
  std::memcpy(block, bytes.data(), bytes.size());
  const std::int32_t length = static_cast<std::int32_t>(bytes.size());
  // A start offset past the end is clamped to `length`. A block cut to one byte with padding 1
  // thus starts at offset 1, not 2.
  set_arc_block(network, block, length, std::min(start_offset, length));
  return network;
}

NETWORK* make_compacted(const NetSpec& described, const BlockLayout& layout) {
  std::vector<LabelId> arc_labels;
  const std::vector<std::uint8_t> bytes = encode_block(described, layout, &arc_labels);
  std::uint16_t flags = layout.names_matter ? kNetNamesMatter : 0;
  if (described.final[0]) flags |= kNetStartFinal;
  // Offset 1 + padding skips the type byte and the filler. The start's finality travels in
  // kNetStartFinal.
  return make_compacted_from_bytes(bytes, arc_labels, 1 + layout.padding, flags);
}

LOOKUP_RECORD* make_record(NETWORK* network) {
  NV* networks = MAKE_NV(1);
  networks->items[0] = network;
  return BUILD_LOOKUP_RECORD(networks);
}

namespace {

// The callback takes only the path's end, so results reach it through this pointer, set only while
// a lookup runs.
std::vector<std::string>* collected = nullptr;

void collect(const LabelId* path_end) {
  char text[20000];
  // Texts longer than the buffer are cut by PATH_UPPER_TEXT. COUNT_RESULT is called once per
  // delivered path.
  PATH_UPPER_TEXT(PATH_START(), PATH_LENGTH(path_end), text, sizeof text);
  collected->push_back(text);
  COUNT_RESULT();
}

}  // namespace

std::vector<std::string> lookup(const LOOKUP_RECORD* record, const char* word) {
  std::vector<std::string> results;
  collected = &results;
  LabelId* input = PARSE_LOWER_WORD(record, word);
  APPLY_LOWER_INPUT(input, record->net, collect);
  // Reset so that the pointer never refers to `results` after it goes out of scope.
  collected = nullptr;
  return results;
}

}  // namespace fst::testing
