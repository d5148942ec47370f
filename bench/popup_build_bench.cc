// Time to build the lookup popup for the word at the cursor: both spellings lemmatized by
// morfes03 or morfeu03, the lemma categories read through the category tables, each lemma
// looked up in itzdic03 and the controls made, on the in-memory word processor with the master
// template installed. Two data sets: a generated one (20,000 headwords per direction, a Spanish
// network of 200,000 forms and a Basque one of 100,000, written into a temporary folder at
// start-up) and the sample data in the add-in folder, skipped while its files are missing.
// Each case is a word with translations or a word without a lemma, in Spanish and in Basque.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "addin/core/category_tables.h"
#include "addin/core/itzdic03klind.h"
#include "addin/core/lookup_procedures.h"
#include "addin/core/module_state.h"
#include "addin/popup/lookup_popup.h"
#include "addin/popup/lookup_road.h"
#include "platform/dynload/late_binding.h"
#include "platform/errors/runtime_error.h"
#include "platform/word/application.h"
#include "tools/category_tables/category_table_writer.h"
#include "tools/dictionary/dictionary_writer.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/word_network.h"

namespace {

namespace fs = std::filesystem;
using platform::Text;

constexpr int kHeadwords = 20000;
constexpr int32_t kSpanish = 3082;
constexpr int32_t kBasque = 1069;

struct Ending {
  const char* text;
  const char* tag;
  const char* lemma_suffix;  // appended to the stem to make the lemma
};

// Ten Spanish endings give 200,000 forms; nouns and adjectives have the stem as lemma.
constexpr Ending kSpanishEndings[] = {{"", "NCMS", ""},        {"s", "NCMP", ""},
                                      {"a", "AQ0FS", ""},      {"as", "AQ0FP", ""},
                                      {"os", "AQ0MP", ""},     {"o", "VMIP1S", "ar"},
                                      {"ar", "VMN0000", "ar"}, {"amos", "VMIP1P", "ar"},
                                      {"aba", "VMII3S", "ar"}, {"ando", "VMG0000", "ar"}};
constexpr Ending kBasqueEndings[] = {
    {"", "IZE", ""}, {"a", "IZE", ""}, {"ak", "IZE", ""}, {"ekin", "IZE", ""}, {"ko", "ADJ", ""}};

// `count` distinct stems of two to four syllables, the same on every run.
std::vector<std::string> generated_stems(const std::vector<const char*>& syllables, uint32_t seed) {
  std::set<std::string> stems;
  while (static_cast<int>(stems.size()) < kHeadwords) {
    seed = seed * 1103515245u + 12345u;
    const int length = 2 + static_cast<int>((seed >> 16) % 3);
    std::string stem;
    for (int k = 0; k < length; ++k) {
      seed = seed * 1103515245u + 12345u;
      stem += syllables[(seed >> 16) % syllables.size()];
    }
    stems.insert(stem);
  }
  return {stems.begin(), stems.end()};
}

void write_network(const fs::path& path, const std::vector<std::string>& stems,
                   const Ending* endings, std::size_t ending_count) {
  std::vector<network_writer::WordEntry> entries;
  for (const std::string& stem : stems) {
    for (std::size_t k = 0; k < ending_count; ++k) {
      entries.push_back({stem + endings[k].text,
                         std::string(endings[k].tag) + "/" + stem + endings[k].lemma_suffix});
    }
  }
  network_writer::NetworkFile file;
  file.networks.push_back(network_writer::compile_word_network(entries));
  network_writer::save_file(path.string(), network_writer::write_network_file(file));
}

// One entry per stem: two senses, a noun and an adjective one, whose translations are stems of
// the other language.
void write_dictionary(const fs::path& folder, const char* index, const char* data,
                      const std::vector<std::string>& headwords,
                      const std::vector<std::string>& translations, int32_t highest_record) {
  std::vector<dictionary_writer::SourceEntry> entries;
  for (std::size_t k = 0; k < headwords.size(); ++k) {
    const std::string& other = translations[(k * 7919) % translations.size()];
    entries.push_back({headwords[k], headwords[k] + "\tiz.<KAT>" + other +
                                         "<AEO><AMS><A>izond.<KAT>" + other + "ko<AEO><AMS>\t"});
  }
  dictionary_writer::DictionaryFiles files;
  std::string error;
  if (!dictionary_writer::build_dictionary(entries, highest_record + 1, &files, &error) ||
      !dictionary_writer::write_dictionary_files(files, (folder / index).string(),
                                                 (folder / data).string(), &error)) {
    std::fprintf(stderr, "dictionary: %s\n", error.c_str());
    std::exit(1);
  }
}

struct DataSet {
  fs::path folder;
  Text spanish_hit, basque_hit;
};

fs::path generated_folder() {
  return fs::temp_directory_path() / ("popup_build_bench_" + std::to_string(::getpid()));
}

const DataSet& generated_set() {
  static const DataSet* made = [] {
    auto* set = new DataSet;
    set->folder = generated_folder();
    fs::create_directories(set->folder);
    const auto spanish =
        generated_stems({"ba", "be", "ca", "co", "chi", "da", "de", "fe", "ga", "gu", "la",
                         "le", "ma", "mi", "na", "ne",  "pa", "pi", "ra", "re", "sa", "so",
                         "ta", "ti", "va", "za", "ll",  "qu", "to", "mu", "br", "tr"},
                        12345);
    const auto basque =
        generated_stems({"ba", "be", "bi", "da", "de", "ga", "gi", "go", "ha", "he", "ka",
                         "ke", "la", "lo", "ma", "mu", "na", "no", "ra", "ro", "sa", "su",
                         "ta", "tx", "tz", "xa", "za", "zu", "ur", "ar", "er", "ko"},
                        54321);
    write_network(set->folder / "mrfspn03.fst", spanish, kSpanishEndings,
                  std::size(kSpanishEndings));
    write_network(set->folder / "mrfbsq03.fst", basque, kBasqueEndings, std::size(kBasqueEndings));
    write_dictionary(set->folder, "ixzano03.txt", "ZUZU_03.TXT", basque, spanish,
                     addin::kHighestRecordBasqueSpanish);
    write_dictionary(set->folder, "ixnoza03.txt", "NOZA_03.TXT", spanish, basque,
                     addin::kHighestRecordSpanishBasque);
    category_tables::write_table((set->folder / "EUKat03.txt").string(),
                                 {"IZE\tiz.", "ADJ\tizond."});
    category_tables::write_table(
        (set->folder / "ESKat03.txt").string(),
        {"NCMS\tiz.", "NCMP\tiz.", "AQ0FS\tizond.", "AQ0FP\tizond.", "AQ0MP\tizond.", "VMIP1S\tad.",
         "VMN0000\tad.", "VMIP1P\tad.", "VMII3S\tad.", "VMG0000\tad."});
    // A plural form of a noun (its adjective reading applies too) and a Basque comitative.
    set->spanish_hit = platform::from_utf8(spanish[kHeadwords / 2] + "s");
    set->basque_hit = platform::from_utf8(basque[kHeadwords / 3] + "ekin");
    return set;
  }();
  return *made;
}

const DataSet& sample_set() {
  static const DataSet set{fs::path(ZZ_ADDIN_DIR), u"casas", u"etxeak"};
  return set;
}

constexpr const char* kDataFiles[] = {"mrfspn03.fst", "mrfbsq03.fst", "EUKat03.txt",
                                      "ESKat03.txt",  "ZUZU_03.TXT",  "ixzano03.txt",
                                      "NOZA_03.TXT",  "ixnoza03.txt"};

// Loads the lemmatizers, the dictionary and the category tables of `set`, releasing those of
// the set loaded before. Returns an empty text on success, else what is missing.
std::string load(const DataSet& set) {
  static const DataSet* loaded = nullptr;
  if (loaded == &set) return {};
  if (loaded != nullptr) {
    addin::LematizatzaileakAskatu();
    addin::HiztegiIndizea().Deskargatu();
    addin::KategoriaTaulak().Deskargatu();
    loaded = nullptr;
  }
  for (const char* name : kDataFiles) {
    if (!fs::exists(set.folder / name)) return (set.folder / name).string() + " is missing";
  }
  loaded = &set;  // released before the next set loads, whatever fails below
  platform::set_library_folder(platform::from_utf8(ZZ_ADDIN_DIR));
  addin::AddInKarpeta = platform::from_utf8(set.folder.string());
  addin::LematizatzaileakKargatu();
  addin::HiztegiIndizea().Kargatu();
  try {
    addin::KategoriaTaulak().Kargatu();
  } catch (const platform::RuntimeError&) {
    return "the category tables do not load";
  }
  if (!addin::HiztegiIndizea().Kargatuak()) return "the dictionary does not load";
  return {};
}

int count_controls(const platform::commandbars::CommandBarControls& controls) {
  int count = 0;
  for (const auto& control : controls.Enumerate()) {
    ++count;
    if (const auto popup = control->AsPopup()) count += count_controls(*popup->Controls());
  }
  return count;
}

// range(0): 0 Spanish hit, 1 Basque hit, 2 Spanish word without a lemma, 3 Basque word without
// a lemma; range(1): 0 generated, 1 sample data.
void BM_BuildPopup(benchmark::State& state) {
  const DataSet& set = state.range(1) == 0 ? generated_set() : sample_set();
  const std::string error = load(set);
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const bool basque = state.range(0) % 2 == 1;
  const Text word = state.range(0) >= 2 ? Text(u"qxzwqxzw")
                    : basque            ? set.basque_hit
                                        : set.spanish_hit;
  auto application = platform::word::Application::Create();
  application->AddIns()->Add(u"" ZZ_MASTER_TEMPLATE, true);
  application->Documents()->Add(word + u" bat", basque ? kBasque : kSpanish);
  application->Selection()->SetRange(1, 1);
  addin::CoreLookupRoad road;
  addin::LookupPopup popup(*application, road);
  std::shared_ptr<platform::commandbars::CommandBarPopup> built;
  for (auto _ : state) {
    built = popup.CreateAddInCommandBarButtonPopup(Text(addin::ProduktuIzenburua));
    benchmark::DoNotOptimize(built.get());
  }
  if (built == nullptr) {
    state.SkipWithError("the popup was not built");
    return;
  }
  state.counters["controls"] = count_controls(*built->Controls());
  state.SetLabel(std::string(state.range(1) == 0 ? "generated " : "sample ") +
                 (basque ? "Basque " : "Spanish ") + platform::to_utf8(word));
}
BENCHMARK(BM_BuildPopup)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(generated_folder());
  return 0;
}
