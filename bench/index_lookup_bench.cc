// Lookups through itzdic03's exports on a generated dictionary of 20,731 records per direction
// (highest record number 20730): hits, misses, and the first headword. Each benchmark also
// reports how many index records a lookup reads from the index file, counted by running the
// same words once through a dictionary whose index file is a counting stream. BM_Open times
// hasieratu on the same files, which reads both index files into memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "index_library/include/itzdic03.h"
#include "index_library/src/dictionary.h"
#include "index_library/tests/counting_stream.h"
#include "index_library/tests/dictionary_fixture.h"

namespace {

constexpr int kRecords = 20731;
constexpr int32_t kHighestRecord = kRecords - 1;

// A generated dictionary, written once for all benchmarks.
struct GeneratedDictionary {
  itzdic03_testing::TemporaryFolder folder;
  itzdic03_testing::DirectionFiles files;
  std::vector<std::string> headwords;  // sorted, as in the index
};

const GeneratedDictionary& generated() {
  static const GeneratedDictionary* dictionary = [] {
    auto* d = new GeneratedDictionary;
    std::mt19937 random(20731);
    std::uniform_int_distribution<int> letter('a', 'z'), length(3, 12), senses(1, 4);
    std::set<std::string> headwords;
    while (headwords.size() < kRecords) {
      std::string h;
      for (int n = length(random); n > 0; --n) h += static_cast<char>(letter(random));
      headwords.insert(h);
    }
    std::vector<dictionary_writer::SourceEntry> entries;
    for (const std::string& h : headwords) {
      std::string record = h + "\t<H>";
      for (int s = senses(random); s > 0; --s) {
        record += "iz.<KAT>" + h + " itzulia<AEO><AMS>" + h +
                  " berria<KM_EO1>nuevo<KM_MS1>"
                  "<LAT><KM_EO2><KM_MS2><A>";
      }
      entries.push_back({h, record + "\t"});
    }
    d->files = itzdic03_testing::write_dictionary(d->folder, "generated", entries);
    d->headwords.assign(headwords.begin(), headwords.end());
    return d;
  }();
  return *dictionary;
}

// The words of each benchmark, in a fixed shuffled order.
std::vector<std::string> hit_words() {
  std::vector<std::string> words = generated().headwords;
  std::shuffle(words.begin(), words.end(), std::mt19937(1));
  return words;
}

std::vector<std::string> miss_words() {
  std::vector<std::string> words;
  for (const std::string& h : hit_words()) words.push_back(h + "-");  // sorts right after h
  return words;
}

std::vector<std::string> first_words() { return {generated().headwords.front()}; }

// Index records read per lookup of `words`, counted on the index file of direction 1.
double records_per_lookup(const std::vector<std::string>& words) {
  const auto& files = generated().files;
  itzdic03_testing::StreamCounts counts;
  itzdic03::Dictionary dictionary;
  dictionary.adopt({std::fopen(files.data.c_str(), "rb"),
                    itzdic03_testing::open_counting_stream(files.index, &counts), kHighestRecord},
                   {std::fopen(files.data.c_str(), "rb"), std::fopen(files.index.c_str(), "rb"),
                    kHighestRecord});
  counts = {};  // not the reads of record 0 at opening
  char entry[ITZDIC03_ENTRY_BUFFER_SIZE];
  for (const std::string& word : words) dictionary.itzulpena_lortu(word.c_str(), "1", entry);
  return static_cast<double>(counts.bytes_read) / 68.0 / static_cast<double>(words.size());
}

void run_lookups(benchmark::State& state, const std::vector<std::string>& words,
                 int32_t expected_result) {
  const auto& files = generated().files;
  if (hasieratu(files.data.c_str(), files.index.c_str(), kHighestRecord, files.data.c_str(),
                files.index.c_str(), kHighestRecord) != 1) {
    state.SkipWithError("hasieratu failed");
    return;
  }
  char entry[ITZDIC03_ENTRY_BUFFER_SIZE];
  std::size_t next = 0;
  for (auto _ : state) {
    const int32_t result = itzulpena_lortu(words[next].c_str(), "1", entry);
    if (result != expected_result) {
      state.SkipWithError("unexpected lookup result");
      break;
    }
    benchmark::DoNotOptimize(entry);
    if (++next == words.size()) next = 0;
  }
  berreskuratu();
  state.counters["lookups/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["index_records/lookup"] = records_per_lookup(words);
}

void BM_Open(benchmark::State& state) {
  const auto& files = generated().files;
  for (auto _ : state) {
    if (hasieratu(files.data.c_str(), files.index.c_str(), kHighestRecord, files.data.c_str(),
                  files.index.c_str(), kHighestRecord) != 1) {
      state.SkipWithError("hasieratu failed");
      break;
    }
    state.PauseTiming();
    berreskuratu();
    state.ResumeTiming();
  }
}

void BM_LookupHit(benchmark::State& state) { run_lookups(state, hit_words(), 1); }
void BM_LookupMiss(benchmark::State& state) { run_lookups(state, miss_words(), 0); }
void BM_LookupFirstHeadword(benchmark::State& state) { run_lookups(state, first_words(), 1); }

BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupHit);
BENCHMARK(BM_LookupMiss);
BENCHMARK(BM_LookupFirstHeadword);

}  // namespace

BENCHMARK_MAIN();
