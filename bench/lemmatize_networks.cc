// Generates the benchmark's networks with the network writer; see lemmatize_networks.h.
#include "bench/lemmatize_networks.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/word_network.h"

namespace bench {
namespace {

using network_writer::Network;

// A small linear congruential generator, so every run makes the same networks.
struct Random {
  // The whole generator state; a run that starts from the same seed always yields the same
  // sequence of draws.
  std::uint32_t seed;
  // Advances the seed by the multiplier-and-increment step, which wraps modulo 2^32 through
  // unsigned overflow, and returns the seed's upper 16 bits reduced to [0, bound); bound must be
  // nonzero.
  std::uint32_t next(std::uint32_t bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  }
};

// Collects stems until `count` distinct ones exist, because the std::set discards duplicates, and
// returns them in sorted order; the fixed seed 12345 makes every call return the same list.
std::vector<std::string> generated_stems(int count) {
  // Exactly 32 syllables, matching the next(32) draw below; changing the count without changing
  // that bound skips syllables or reads past the array.
  static const char* const kSyllables[] = {"ba", "be", "ca", "co", "chi", "da", "de", "fe",
                                           "ga", "gu", "la", "le", "ma",  "mi", "na", "ne",
                                           "pa", "pi", "ra", "re", "sa",  "so", "ta", "ti",
                                           "va", "za", "ll", "qu", "to",  "mu", "br", "tr"};
  std::set<std::string> stems;
  Random random{12345};
  while (static_cast<int>(stems.size()) < count) {
    // 2 + next(3) gives two, three or four syllables per stem.
    const int syllables = 2 + static_cast<int>(random.next(3));
    std::string stem;
    for (int k = 0; k < syllables; ++k) stem += kSyllables[random.next(32)];
    stems.insert(stem);
  }
  return {stems.begin(), stems.end()};
}

// Wraps the single network in a file of its own and writes it into the temporary folder; the
// returned path depends only on `name`.
std::string write_file(const Network& network, const std::string& name) {
  network_writer::NetworkFile file;
  file.networks.push_back(network);
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  network_writer::save_file(path, network_writer::write_network_file(file));
  return path;
}

// Sums the arcs of every state and reports the arc count of state 0, so the network must have at
// least one state, and the file must already exist for std::filesystem::file_size.
std::string describe(const Network& network, const std::string& path, const char* what) {
  std::size_t arcs = 0;
  for (const network_writer::State& state : network.states) arcs += state.arcs.size();
  char text[200];
  // snprintf truncates the line to fit the 200-byte buffer.
  std::snprintf(text, sizeof text, "%s: %zu states, %zu arcs, start %zu arcs, file %ju bytes", what,
                network.states.size(), arcs, network.states[0].arcs.size(),
                static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
  return text;
}

// Adds every form, and the form followed by "x", which is none.
void add_words(const std::vector<std::string>& forms, std::vector<std::string>* words) {
  // The words alternate form, form + "x", so n forms give 2n words.
  for (const std::string& form : forms) {
    words->push_back(form);
    words->push_back(form + "x");
  }
}

// The atoms and labels of a network of arity 2 being built by hand; atom 0 is EPSILON.
class PairAlphabet {
 public:
  // Interns the pair of atoms as a label numbered in first-seen order from 0; for example, the
  // first call, label("+Sg", ""), makes atom 2 for "+Sg", pairs it with EPSILON as {2, 0} and
  // returns label 0, and a repeat of that call returns 0 again.
  int32_t label(const std::string& upper, const std::string& lower) {
    const std::vector<int32_t> pair{atom(upper), atom(lower)};
    auto [it, added] = labels_.try_emplace(pair, static_cast<int32_t>(labels_.size()));
    if (added) order_.push_back(pair);
    return it->second;
  }
  // Call only after the last label(), since the atoms and labels are copied as they stand.
  void write_into(Network* network) const {
    network->alphabet.atoms = network_writer::make_symbol_sequence(u"KEYWORD", names_);
    network->alphabet.arity = 2;
    network->alphabet.labels = order_;
  }

 private:
  // Empty names map to EPSILON; other names get ids from 2 upward in first-seen order, so
  // names_[k] is atom k + 2, and each byte is widened to one UTF-16 unit.
  int32_t atom(const std::string& name) {
    if (name.empty()) return 0;
    auto [it, added] = atoms_.try_emplace(name, static_cast<int32_t>(names_.size()) + 2);
    if (added) names_.push_back(std::u16string(name.begin(), name.end()));
    return it->second;
  }

  // Name to atom id.
  std::map<std::string, int32_t> atoms_;
  // Atom names in id order, offset by 2.
  std::vector<std::u16string> names_;
  // Pair of atoms to label index.
  std::map<std::vector<int32_t>, int32_t> labels_;
  // Label index to pair, which is the order that write_into emits.
  std::vector<std::vector<int32_t>> order_;
};

// tags[0] is the part-of-speech tag; the surface may be empty.
struct Ending {
  std::vector<std::string> tags;
  std::string surface;
};

// Ten endings of one paradigm: the part-of-speech tag, one or two feature tags, a surface.
std::vector<Ending> paradigm_endings(int paradigm, Random& random) {
  // Indexed by paradigm % 3, so every ending of a paradigm shares one part of speech.
  static const char* const kPos[] = {"+Noun", "+Verb", "+Adj"};
  static const char* const kFeatures[] = {"+Sg", "+Pl", "+Masc", "+Fem", "+Pres", "+Past",
                                          "+1P", "+2P", "+3P",   "+Inf", "+Ger",  "+Dim"};
  static const char* const kSurfaces[] = {"",     "s",    "a",  "as",   "o",     "os",  "es",
                                          "ar",   "er",   "ir", "ando", "iendo", "aba", "ia",
                                          "amos", "emos", "an", "en",   "ado",   "ido"};
  std::vector<Ending> endings;
  for (int k = 0; k < 10; ++k) {
    // Elements of a braced initializer are evaluated left to right, so the feature is always drawn
    // before the surface and the endings are the same with any compiler.
    Ending ending{{kPos[paradigm % 3], kFeatures[random.next(12)]}, kSurfaces[random.next(20)]};
    // Half the endings get a second feature tag, which may repeat the first one.
    if (random.next(2) == 0) ending.tags.push_back(kFeatures[random.next(12)]);
    endings.push_back(ending);
  }
  return endings;
}

}  // namespace

GeneratedNetwork word_list_network(bool compacted) {
  struct WordEnding {
    const char* text;
    const char* tag;
    bool verb;
  };
  // Verb endings append "ar" to the stem to make the lemma.
  static constexpr WordEnding kEndings[] = {
      {"", "IZE/", false},   {"s", "IZE/", false},  {"a", "ADJ/", false}, {"as", "ADJ/", false},
      {"o", "ADI/", true},   {"os", "ADJ/", false}, {"ar", "ADI/", true}, {"amos", "ADI/", true},
      {"aba", "ADI/", true}, {"ando", "ADI/", true}};
  std::vector<network_writer::WordEntry> entries;
  std::vector<std::string> forms;
  for (const std::string& stem : generated_stems(20000)) {
    for (const WordEnding& ending : kEndings) {
      const std::string form = stem + ending.text;
      // For example, stem "bace" with ending "o" gives form "baceo" and analysis "ADI/bacear", and
      // with ending "s" gives "bacess"... rather "baces" and "IZE/bace".
      entries.push_back({form, std::string(ending.tag) + stem + (ending.verb ? "ar" : "")});
      // Only the bare ending "a" matches, not "as" or "aba"; "bacea" therefore gets both
      // "ADJ/bace" and "ADI/bacear".
      if (ending.text[0] == 'a' && ending.text[1] == '\0') {
        entries.push_back({form, "ADI/" + stem + "ar"});
      }
      forms.push_back(form);
    }
  }
  Network network = network_writer::compile_word_network(entries);
  if (compacted) network.compacted = network_writer::CompactedArcs{0, {}};
  GeneratedNetwork made;
  made.path = write_file(
      network, compacted ? "lemmatize_bench_compacted.fst" : "lemmatize_bench_standard.fst");
  made.description =
      describe(network, made.path, compacted ? "word list, compacted" : "word list, standard");
  add_words(forms, &made.words);
  return made;
}

GeneratedNetwork analyser_network(bool compacted) {
  constexpr int kParadigms = 24;
  Random random{4242};
  PairAlphabet alphabet;
  Network network;
  const auto new_state = [&network](bool final = false) {
    network.states.push_back({final, {}});
    return static_cast<int32_t>(network.states.size() - 1);
  };
  const auto add_arc = [&network](int32_t from, int32_t label, int32_t to) {
    network.states[from].arcs.push_back({label, to});
  };

  // Each paradigm: its entry state, from which EPSILON chains of feature tags lead to the
  // endings.
  std::vector<int32_t> entries;
  std::vector<std::vector<Ending>> endings;
  for (int p = 0; p < kParadigms; ++p) {
    entries.push_back(new_state());
    endings.push_back(paradigm_endings(p, random));
    for (const Ending& ending : endings.back()) {
      // The part-of-speech tag is on the arc that enters the paradigm.
      int32_t at = entries.back();
      // Starts at 1 because tags[0] is carried by the arc from the stem. Every ending has at least
      // two tags, so this loop runs at least once, and the state after the last tag is final only
      // when the surface is empty.
      for (std::size_t t = 1; t < ending.tags.size(); ++t) {
        const bool last = t + 1 == ending.tags.size();
        const int32_t next = new_state(last && ending.surface.empty());
        add_arc(at, alphabet.label(ending.tags[t], ""), next);
        at = next;
      }
      for (std::size_t c = 0; c < ending.surface.size(); ++c) {
        // One state per surface letter, with the last one final; for example, surface "es" after
        // tags +Sg and +Pl gives entry, then +Sg:ε, then +Pl:ε, then ε:e, then ε:s into a final
        // state. No ending shares states with another.
        const int32_t next = new_state(c + 1 == ending.surface.size());
        add_arc(at, alphabet.label("", ending.surface.substr(c, 1)), next);
        at = next;
      }
    }
  }

  // The stems of each paradigm in a trie of their own from the start; a stem's end enters
  // its paradigm.
  std::vector<std::map<std::string, int32_t>> tries(kParadigms);
  std::vector<std::string> forms;
  const std::vector<std::string> stems = generated_stems(10000);
  for (std::size_t s = 0; s < stems.size(); ++s) {
    const std::string& stem = stems[s];
    // Spreads the stems over the paradigms: s = 1 gives 7919 % 24 = 23, and s = 2 gives 15838 % 24
    // = 22.
    const int p = static_cast<int>((s * 7919) % kParadigms);
    int32_t at = 0;
    for (std::size_t c = 1; c <= stem.size(); ++c) {
      // The trie is keyed by prefix, so a prefix already seen reuses its state and only a new
      // prefix adds a state with an identity arc letter:letter; prefixes are shared only within
      // one paradigm.
      auto [it, added] = tries[p].try_emplace(stem.substr(0, c), 0);
      if (added) {
        it->second = new_state();
        add_arc(at, alphabet.label(stem.substr(c - 1, 1), stem.substr(c - 1, 1)), it->second);
      }
      at = it->second;
    }
    // Every ending of paradigm p has the same tags[0], so the first ending supplies it. Distinct
    // stems end in distinct trie states, so each end state gets exactly one such arc.
    add_arc(at, alphabet.label(endings[p][0].tags[0], ""), entries[p]);
    // Ten forms per stem, even where two endings share a surface.
    for (const Ending& ending : endings[p]) forms.push_back(stem + ending.surface);
  }
  alphabet.write_into(&network);
  network.flags = network_writer::stored_flag::kPruned | network_writer::stored_flag::kLoopFree;
  if (compacted) network.compacted = network_writer::CompactedArcs{0, {}};
  GeneratedNetwork made;
  made.path = write_file(network, compacted ? "lemmatize_bench_analyser_compacted.fst"
                                            : "lemmatize_bench_analyser_standard.fst");
  made.description =
      describe(network, made.path, compacted ? "analyser, compacted" : "analyser, standard");
  add_words(forms, &made.words);
  return made;
}

GeneratedNetwork long_state_network() {
  constexpr int kLabels = 20000;
  constexpr int kArcs = 100000;
  Network network;
  std::vector<std::u16string> names;
  for (int k = 0; k < kLabels; ++k) {
    std::string name = std::to_string(k);
    name.insert(name.begin(), 's');
    names.emplace_back(name.begin(), name.end());
    network.alphabet.labels.push_back({k + 2});
  }
  network.alphabet.atoms = network_writer::make_symbol_sequence(u"KEYWORD", names);
  // State 0 holds all the arcs, and state 1 is the only final state.
  network.states.assign(2, {});
  network.states[1].final = true;
  // Arc k uses label k % 20000, so the first 20000 arcs are distinct and each label then repeats;
  // for example, arc 20001 uses label 1.
  for (int k = 0; k < kArcs; ++k) network.states[0].arcs.push_back({k % kLabels, 1});
  GeneratedNetwork made;
  made.path = write_file(network, "lemmatize_bench_long_state.fst");
  made.description = describe(network, made.path, "one long state");
  return made;
}

}  // namespace bench
