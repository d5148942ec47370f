// Load time of a network file and lemmatizing throughput of morfes03, on networks compiled by
// the network writer from a generated word list of 200,000 surface forms (20,000 stems with
// ten endings each, some forms with two analyses), written standard and compacted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/automation_string/automation_string.h"
#include "lemmatizer_library/morfes03/include/morfes03.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/word_network.h"

namespace {

using network_writer::WordEntry;

// 20,000 stems with ten endings each give 200,000 surface forms.
constexpr int kStems = 20000;

// `tag` prefixes the analysis. When `verb` is set, the analysis has "ar" appended to the stem, so
// stem "bada" with ending "o" gives form "badao" and analysis "ADI/badaar".
struct Ending {
  const char* text;
  const char* tag;
  bool verb;
};
constexpr Ending kEndings[] = {
    {"", "IZE/", false},  {"s", "IZE/", false},   {"a", "ADJ/", false},  {"as", "ADJ/", false},
    {"o", "ADI/", true},  {"os", "ADJ/", false},  {"ar", "ADI/", true},  {"amos", "ADI/", true},
    {"aba", "ADI/", true}, {"ando", "ADI/", true}};

// A fixed-seed linear congruential generator builds each stem from 2 to 4 of the 32 syllables. The
// set drops duplicates and the loop runs until there are 20,000 distinct stems, so every run gets
// the same stems, returned in sorted order.
std::vector<std::string> generated_stems() {
  static const char* const kSyllables[] = {"ba", "be", "ca", "co", "chi", "da", "de", "fe",
                                           "ga", "gu", "la", "le", "ma", "mi", "na", "ne",
                                           "pa", "pi", "ra", "re", "sa", "so", "ta", "ti",
                                           "va", "za", "ll", "qu", "to", "mu", "br", "tr"};
  std::set<std::string> stems;
  std::uint32_t seed = 12345;
  while (static_cast<int>(stems.size()) < kStems) {
    seed = seed * 1103515245u + 12345u;
    // (seed >> 16) % 3 is 0, 1 or 2, so a stem has 2, 3 or 4 syllables.
    const int syllables = 2 + static_cast<int>((seed >> 16) % 3);
    std::string stem;
    for (int k = 0; k < syllables; ++k) {
      seed = seed * 1103515245u + 12345u;
      stem += kSyllables[(seed >> 16) % 32];
    }
    stems.insert(stem);
  }
  return {stems.begin(), stems.end()};
}

struct Sample {
  std::vector<WordEntry> entries;
  std::vector<std::string> words;  // every surface form, and as many that are not in the list
  std::string standard_path;
  std::string compacted_path;
};

std::string write_network(const std::vector<WordEntry>& entries, std::optional<uint8_t> type,
                          const std::string& name) {
  network_writer::Network network = network_writer::compile_word_network(entries);
  // No type gives the standard layout. A type gives a compacted network of that type with an empty
  // arc list.
  if (type) network.compacted = network_writer::CompactedArcs{*type, {}};
  network_writer::NetworkFile file;
  file.networks.push_back(network);
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  network_writer::save_file(path, network_writer::write_network_file(file));
  return path;
}

// The sample is built once, on first use, and shared by both benchmarks and both file layouts.
const Sample& sample() {
  static const Sample* made = [] {
    auto* s = new Sample;
    for (const std::string& stem : generated_stems()) {
      for (const Ending& ending : kEndings) {
        const std::string form = stem + ending.text;
        s->entries.push_back({form, std::string(ending.tag) + stem + (ending.verb ? "ar" : "")});
        // Only the ending "a" gets a second analysis (ADI with "ar"), so each such form carries
        // both an ADJ and an ADI analysis.
        if (ending.text[0] == 'a' && ending.text[1] == '\0') {
          s->entries.push_back({form, "ADI/" + stem + "ar"});
        }
        s->words.push_back(form);
        // No syllable and no ending contains 'x', so a form with "x" appended is never a form of
        // the list.
        s->words.push_back(form + "x");
      }
    }
    s->standard_path = write_network(s->entries, std::nullopt, "lemmatize_bench_standard.fst");
    s->compacted_path = write_network(s->entries, 0, "lemmatize_bench_compacted.fst");
    // Each distinct form has exactly one "x" twin, distinct from all forms, so half the set's size
    // counts the distinct forms of the list.
    const std::set<std::string> forms(s->words.begin(), s->words.end());
    std::fprintf(stderr, "%zu entries, %zu distinct forms; standard %ju bytes, compacted %ju bytes\n",
                 s->entries.size(), forms.size() / 2,
                 static_cast<std::uintmax_t>(std::filesystem::file_size(s->standard_path)),
                 static_cast<std::uintmax_t>(std::filesystem::file_size(s->compacted_path)));
    return s;
  }();
  return *made;
}

const std::string& path_of(const benchmark::State& state) {
  // Argument 0 selects the standard file and 1 the compacted one.
  return state.range(0) == 0 ? sample().standard_path : sample().compacted_path;
}

void BM_LoadNetworkFile(benchmark::State& state) {
  const std::string& path = path_of(state);
  for (auto _ : state) {
    // Each iteration times both the load and the unload.
    if (gaz_hasieratu(path.c_str()) != 1) state.SkipWithError("load failed");
    gaz_berreskuratu();
  }
  state.SetLabel(state.range(0) == 0 ? "standard" : "compacted");
}
BENCHMARK(BM_LoadNetworkFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Half of the words are forms of the list, half are not.
void BM_LemmatizeWord(benchmark::State& state) {
  if (gaz_hasieratu(path_of(state).c_str()) != 1) state.SkipWithError("load failed");
  const std::vector<std::string>& words = sample().words;
  std::size_t next = 0;
  for (auto _ : state) {
    char* result = gaz_lema_lortu(words[next].c_str());
    benchmark::DoNotOptimize(result);
    // Each result is released with the automation string free, so repeated lookups do not pile up
    // memory.
    platform::automation::free_string(result);
    // The word index steps by 7919 and wraps. Because 7919 is prime and does not divide 400,000,
    // the walk visits every word before repeating, mixing list and non-list forms. For example,
    // 399,000 wraps to 6,919.
    next = next + 7919 < words.size() ? next + 7919 : (next + 7919) % words.size();
  }
  gaz_berreskuratu();
  // Each iteration lemmatizes one word, so items processed equals iterations.
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) == 0 ? "standard" : "compacted");
}
BENCHMARK(BM_LemmatizeWord)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
