// Builds the trie of the word list's pair paths and shares its equal subtrees.
#include "tools/network_writer/word_network.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace network_writer {
namespace {

constexpr uint32_t kEpsilonSide = 256;
constexpr uint32_t kNone = UINT32_MAX;

// A pair label as upper * 257 + lower, each side a byte value or kEpsilonSide.
uint32_t pair_key(uint32_t upper, uint32_t lower) { return upper * 257 + lower; }

struct TrieNode {
  uint32_t label = 0;
  uint32_t first_child = kNone;
  uint32_t last_child = kNone;
  uint32_t next_sibling = kNone;
  bool final = false;
};

class Trie {
 public:
  Trie() : nodes_(1) {}

  void add(const WordEntry& entry) {
    const std::string& upper = entry.analysis;
    const std::string& lower = entry.surface;
    uint32_t node = 0;
    for (size_t i = 0; i < std::max(upper.size(), lower.size()); ++i) {
      const uint32_t u = i < upper.size() ? static_cast<uint8_t>(upper[i]) : kEpsilonSide;
      const uint32_t l = i < lower.size() ? static_cast<uint8_t>(lower[i]) : kEpsilonSide;
      node = child(node, pair_key(u, l));
    }
    nodes_[node].final = true;
  }

  const std::vector<TrieNode>& nodes() const { return nodes_; }

 private:
  uint32_t child(uint32_t parent, uint32_t label) {
    for (uint32_t c = nodes_[parent].first_child; c != kNone; c = nodes_[c].next_sibling) {
      if (nodes_[c].label == label) return c;
    }
    const uint32_t c = static_cast<uint32_t>(nodes_.size());
    nodes_.push_back(TrieNode{label});
    TrieNode& p = nodes_[parent];
    if (p.last_child == kNone) {
      p.first_child = c;
    } else {
      nodes_[p.last_child].next_sibling = c;
    }
    p.last_child = c;
    return c;
  }

  std::vector<TrieNode> nodes_;
};

struct SignatureHash {
  size_t operator()(const std::vector<uint32_t>& words) const {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t w : words) h = (h ^ w) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

// A shared state: its finality and its arcs as (pair key, class of the destination).
struct StateClass {
  bool final = false;
  std::vector<std::pair<uint32_t, uint32_t>> arcs;
};

// Gives each trie node the class of its subtree. A child is made after its parent, so going
// from the last node to the first meets every child before its parent.
std::vector<StateClass> share_subtrees(const std::vector<TrieNode>& nodes, uint32_t& root) {
  std::vector<uint32_t> class_of(nodes.size());
  std::unordered_map<std::vector<uint32_t>, uint32_t, SignatureHash> classes;
  std::vector<StateClass> result;
  std::vector<uint32_t> signature;
  for (size_t i = nodes.size(); i-- > 0;) {
    signature.assign(1, nodes[i].final ? 1 : 0);
    for (uint32_t c = nodes[i].first_child; c != kNone; c = nodes[c].next_sibling) {
      signature.push_back(nodes[c].label);
      signature.push_back(class_of[c]);
    }
    auto [it, added] = classes.try_emplace(signature, static_cast<uint32_t>(result.size()));
    if (added) {
      StateClass state{nodes[i].final, {}};
      for (size_t k = 1; k < signature.size(); k += 2) {
        state.arcs.emplace_back(signature[k], signature[k + 1]);
      }
      result.push_back(std::move(state));
    }
    class_of[i] = it->second;
  }
  root = class_of[0];
  return result;
}

std::u16string byte_name(uint32_t byte) { return std::u16string(1, static_cast<char16_t>(byte)); }

}  // namespace

Network compile_word_network(const std::vector<WordEntry>& entries) {
  if (entries.empty()) throw WriteError("the word list holds no entries");
  Trie trie;
  for (const WordEntry& entry : entries) trie.add(entry);
  uint32_t root = 0;
  const std::vector<StateClass> classes = share_subtrees(trie.nodes(), root);

  // Atoms: every byte used, in byte order; atom 0 is EPSILON.
  std::array<int32_t, 257> atom_of{};
  atom_of[kEpsilonSide] = 0;
  std::vector<std::u16string> atom_names;
  std::array<bool, 256> used{};
  std::unordered_map<uint32_t, int64_t> uses;  // pair key -> number of arcs
  for (const StateClass& state : classes) {
    for (const auto& [key, destination] : state.arcs) {
      if (key / 257 != kEpsilonSide) used[key / 257] = true;
      if (key % 257 != kEpsilonSide) used[key % 257] = true;
      ++uses[key];
    }
  }
  for (uint32_t byte = 0; byte < 256; ++byte) {
    if (!used[byte]) continue;
    atom_of[byte] = static_cast<int32_t>(atom_names.size()) + 2;
    atom_names.push_back(byte_name(byte));
  }

  // Labels, the most used first, so that most arc headers take one byte.
  std::vector<std::pair<uint32_t, int64_t>> by_use(uses.begin(), uses.end());
  std::sort(by_use.begin(), by_use.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  Network network;
  network.alphabet.atoms = make_symbol_sequence(u"KEYWORD", atom_names);
  network.alphabet.arity = 2;
  std::unordered_map<uint32_t, int32_t> label_index;
  for (const auto& [key, count] : by_use) {
    label_index[key] = static_cast<int32_t>(network.alphabet.labels.size());
    network.alphabet.labels.push_back({atom_of[key / 257], atom_of[key % 257]});
  }

  // States: the root's class is the last one made; number classes from it downwards.
  const auto state_of = [root](uint32_t c) { return static_cast<int32_t>(root - c); };
  network.states.assign(classes.size(), State{});
  for (uint32_t c = 0; c < classes.size(); ++c) {
    State& state = network.states[state_of(c)];
    state.final = classes[c].final;
    for (const auto& [key, destination] : classes[c].arcs) {
      state.arcs.push_back({label_index[key], state_of(destination)});
    }
  }
  network.flags = stored_flag::kDeterministic | stored_flag::kPruned | stored_flag::kEpsilonFree |
                  stored_flag::kLoopFree;
  return network;
}

}  // namespace network_writer
