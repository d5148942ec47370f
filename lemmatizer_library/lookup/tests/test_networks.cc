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

namespace fst::testing {
namespace {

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

void put_number(std::vector<std::uint8_t>* out, std::uint32_t value) {
  int groups = 1;
  while (groups < 5 && (value >> (7 * groups)) != 0) ++groups;
  for (int g = groups - 1; g >= 0; --g) {
    out->push_back(static_cast<std::uint8_t>(((value >> (7 * g)) & 0x7F) | (g > 0 ? 0x80 : 0)));
  }
}

void put_label_field(std::vector<std::uint8_t>* out, std::uint32_t index, bool final,
                     bool last) {
  int more = 0;
  while (more < 4 && (index >> (5 + 7 * more)) != 0) ++more;
  out->push_back(static_cast<std::uint8_t>((more > 0 ? 0x80 : 0) | (final ? 0x40 : 0) |
                                           (last ? 0x20 : 0) | ((index >> (7 * more)) & 0x1F)));
  for (int g = more - 1; g >= 0; --g) {
    out->push_back(static_cast<std::uint8_t>(((index >> (7 * g)) & 0x7F) | (g > 0 ? 0x80 : 0)));
  }
}

// The inverse of the offset-dependent byte orders of fixed-width destinations.
void put_fixed(std::vector<std::uint8_t>* out, std::uint32_t value, int width) {
  const std::size_t offset = out->size();
  std::uint8_t b[4];
  const auto byte = [value](int n) { return static_cast<std::uint8_t>(value >> (8 * n)); };
  if (width == 1) {
    b[0] = byte(0);
  } else if (width == 2) {
    b[0] = offset % 2 == 1 ? byte(1) : byte(0);
    b[1] = offset % 2 == 1 ? byte(0) : byte(1);
  } else if (width == 3 && offset % 2 == 1) {
    b[0] = byte(2), b[2] = byte(1), b[1] = byte(0);
  } else if (width == 3) {
    b[1] = byte(2), b[0] = byte(1), b[2] = byte(0);
  } else if (offset % 2 == 1) {
    b[0] = byte(3), b[2] = byte(2), b[1] = byte(1), b[3] = byte(0);
  } else if (offset % 4 == 2) {
    b[1] = byte(3), b[0] = byte(2), b[3] = byte(1), b[2] = byte(0);
  } else {
    b[3] = byte(3), b[2] = byte(2), b[1] = byte(1), b[0] = byte(0);
  }
  out->insert(out->end(), b, b + width);
}

}  // namespace

LabelId symbol(const std::string& name) {
  if (name.empty()) return EPSILON;
  if (name == "?") return OTHER;
  return INTERN_SYMBOL(name.c_str());
}

LabelId label(const std::string& upper, const std::string& lower) {
  if (upper == lower) return symbol(upper);
  return INTERN_PAIR_LABEL(symbol(upper), symbol(lower));
}

int NetSpec::add_state(bool is_final) {
  final.push_back(is_final);
  return static_cast<int>(final.size()) - 1;
}

void NetSpec::add_arc(int from, LabelId label, int to) { arcs.push_back({from, label, to}); }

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
  for (std::size_t s = 0; s < described.final.size(); ++s) {
    states.push_back(make_state(nullptr, network));
    if (described.final[s]) states.back()->flags |= kStateFinal;
  }
  network->start.state = states[0];
  for (const NetSpec::Arc& arc : described.arcs) {
    add_arc(make_arc(arc.label, states[arc.to], network), states[arc.from], network);
  }
  network->labels = label_list(distinct_labels(described, false));
  return network;
}

std::vector<std::uint8_t> encode_block(const NetSpec& described, const BlockLayout& layout,
                                       std::vector<LabelId>* arc_labels) {
  *arc_labels = distinct_labels(described, true);
  const auto index_of = [arc_labels](LabelId id) {
    return static_cast<std::uint32_t>(
        std::find(arc_labels->begin(), arc_labels->end(), id) - arc_labels->begin());
  };
  // Positions depend on the lengths of variable-length destinations: lay out until stable.
  std::vector<std::uint32_t> position(described.final.size(), 0);
  for (;;) {
    std::vector<std::uint8_t> out(1 + layout.padding, 0xEE);
    out[0] = static_cast<std::uint8_t>(layout.type);
    std::vector<std::uint32_t> laid(described.final.size());
    for (std::size_t s = 0; s < described.final.size(); ++s) {
      laid[s] = static_cast<std::uint32_t>(out.size());
      if (layout.names_matter) put_number(&out, static_cast<std::uint32_t>(s));
      std::vector<NetSpec::Arc> arcs;
      for (const NetSpec::Arc& arc : described.arcs) {
        if (arc.from == static_cast<int>(s)) arcs.push_back(arc);
      }
      if (arcs.empty()) put_label_field(&out, static_cast<std::uint32_t>(arc_labels->size()),
                                        false, true);
      for (std::size_t a = 0; a < arcs.size(); ++a) {
        put_label_field(&out, index_of(arcs[a].label), described.final[arcs[a].to],
                        a + 1 == arcs.size());
        const std::uint32_t destination = position[arcs[a].to];
        if (layout.type == 0) {
          put_number(&out, destination);
        } else {
          put_fixed(&out, destination, layout.type);
        }
      }
    }
    if (laid == position) return out;
    position = laid;
  }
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
  auto* block = static_cast<std::uint8_t*>(allocate(bytes.size() + 1));
  std::memcpy(block, bytes.data(), bytes.size());
  const std::int32_t length = static_cast<std::int32_t>(bytes.size());
  set_arc_block(network, block, length, std::min(start_offset, length));
  return network;
}

NETWORK* make_compacted(const NetSpec& described, const BlockLayout& layout) {
  std::vector<LabelId> arc_labels;
  const std::vector<std::uint8_t> bytes = encode_block(described, layout, &arc_labels);
  std::uint16_t flags = layout.names_matter ? kNetNamesMatter : 0;
  if (described.final[0]) flags |= kNetStartFinal;
  // The start state is the first one laid out, right after the type byte and the padding.
  return make_compacted_from_bytes(bytes, arc_labels, 1 + layout.padding, flags);
}

LOOKUP_RECORD* make_record(NETWORK* network) {
  NV* networks = MAKE_NV(1);
  networks->items[0] = network;
  return BUILD_LOOKUP_RECORD(networks);
}

namespace {

std::vector<std::string>* collected = nullptr;

void collect(const LabelId* path_end) {
  char text[20000];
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
  collected = nullptr;
  return results;
}

}  // namespace fst::testing
