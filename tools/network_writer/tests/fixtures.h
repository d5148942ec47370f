// Small networks shared by the writer's tests.
#ifndef ZZ_TOOLS_NETWORK_WRITER_TESTS_FIXTURES_H_
#define ZZ_TOOLS_NETWORK_WRITER_TESTS_FIXTURES_H_

#include <random>
#include <string>
#include <vector>

#include "tools/network_writer/network_description.h"
#include "tools/network_writer/word_list.h"

namespace network_writer {

// Atoms a, b, c (symbols of "KEYWORD", atom indexes 2 to 4) and the labels a, b, c (label
// indexes 0 to 2). State 0 --a--> 1 (has arcs), 1 --b--> 2 (final, no arcs), 0 --c--> 0.
// Its arcs show the three destination forms: a new state with arcs, a new state without
// arcs, a state already numbered.
inline Network three_state_network() {
  Network network;
  network.flags = stored_flag::kEpsilonFree;
  network.alphabet.atoms = make_symbol_sequence(u"KEYWORD", {u"a", u"b", u"c"});
  network.alphabet.labels = {{2}, {3}, {4}};
  network.states.resize(3);
  network.states[0].arcs = {{0, 1}, {2, 0}};
  network.states[1].arcs = {{1, 2}};
  network.states[2].final = true;
  return network;
}

// A network whose block passes offsets 127 and 255: a chain of 150 states over 40 labels
// (label fields of two bytes from index 32), each with an arc to a final leaf, every
// seventh with an arc back to the start.
inline Network chain_network() {
  constexpr int kChain = 150;
  Network network;
  std::vector<std::u16string> names;
  for (int i = 0; i < 40; ++i) {
    names.push_back(std::u16string(1, static_cast<char16_t>('0' + i)));
    network.alphabet.labels.push_back({i + 2});
  }
  network.alphabet.atoms = make_symbol_sequence(u"KEYWORD", names);
  network.states.resize(kChain + 1);
  const int leaf = kChain;
  network.states[leaf].final = true;
  for (int i = 0; i < kChain; ++i) {
    State& state = network.states[i];
    if (i + 1 < kChain) state.arcs.push_back({i % 40, i + 1});
    state.arcs.push_back({(i + 1) % 40, leaf});
    if (i % 7 == 3) state.arcs.push_back({(i + 2) % 40, 0});
  }
  return network;
}

// A list of random forms over a small alphabet, each with one to three analyses.
inline std::vector<WordEntry> random_entries(size_t count) {
  std::mt19937 random(7);
  const std::string letters = "aeiknrstxz'9";
  const std::string tags[] = {"IZE/", "ADJ/", "ADI/", "ADB/"};
  std::vector<WordEntry> entries;
  while (entries.size() < count) {
    std::string form;
    for (size_t n = 1 + random() % 9; n > 0; --n) form += letters[random() % letters.size()];
    const std::string lemma = form.substr(0, 1 + random() % form.size());
    for (size_t n = 1 + random() % 3; n > 0; --n) {
      entries.push_back({form, tags[random() % 4] + lemma});
    }
  }
  return entries;
}

}  // namespace network_writer

#endif  // ZZ_TOOLS_NETWORK_WRITER_TESTS_FIXTURES_H_
