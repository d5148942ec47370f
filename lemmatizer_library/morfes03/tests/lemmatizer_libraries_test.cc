// Tests of morfes03 and morfeu03 through their exports, loaded with dlopen as the add-in binds
// them: the result contract, the joining bounds, loading and releasing, compacted and refused
// files, and the separate state of the two libraries in one process.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation_string/automation_string.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/word_network.h"

// Defined in the C file lemmatizer_headers_test.c, which includes both public headers, and linked
// into this test.
extern "C" int lemmatizer_headers_compile_as_c(void);

namespace {

using network_writer::WordEntry;

// One lemmatizer library bound by name, as the add-in binds it.
class Lemmatizer {
 public:
  Lemmatizer(const char* path, const std::string& prefix) {
    // RTLD_LOCAL keeps each library's symbols out of the global namespace, so the two copies of
    // the engine stay apart, as the separate-state test checks.
    handle_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) return;
    // Each export's name is the library prefix joined to the shared name, e.g. "gaz_" +
    // "hasieratu".
    hasieratu_ = reinterpret_cast<Load>(dlsym(handle_, (prefix + "hasieratu").c_str()));
    lema_lortu_ = reinterpret_cast<Lemma>(dlsym(handle_, (prefix + "lema_lortu").c_str()));
    berreskuratu_ = reinterpret_cast<Release>(dlsym(handle_, (prefix + "berreskuratu").c_str()));
  }
  // False when dlopen failed or any of the three symbols was not found; SetUp asserts it before
  // each test.
  bool bound() const { return hasieratu_ && lema_lortu_ && berreskuratu_; }

  int32_t load(const std::string& path) { return hasieratu_(path.c_str()); }
  int32_t release() { return berreskuratu_(); }
  // The text of the result; checks the counted length first.
  std::string lemma(const char* word) {
    char* result = lema_lortu_(word);
    EXPECT_NE(result, nullptr);
    if (result == nullptr) return "";
    const std::string text(result);
    // The counted length includes the terminating NUL, so it is one more than the text's length.
    EXPECT_EQ(platform::automation::string_length(result), text.size() + 1) << text;
    EXPECT_EQ(result[text.size()], '\0');
    platform::automation::free_string(result);
    return text;
  }

 private:
  using Load = int32_t (*)(const char*);
  using Lemma = char* (*)(const char*);
  using Release = int32_t (*)();
  void* handle_ = nullptr;
  Load hasieratu_ = nullptr;
  Lemma lema_lortu_ = nullptr;
  Release berreskuratu_ = nullptr;
};

// Both libraries stay loaded for the whole process, as in the add-in.
Lemmatizer& spanish() {
  // A function-local static: opened on first use and never closed, so state can carry across tests
  // unless TearDown releases it.
  static Lemmatizer library(MORFES03_PATH, "gaz_");
  return library;
}
Lemmatizer& basque() {
  static Lemmatizer library(MORFEU03_PATH, "eus_");
  return library;
}

constexpr char kNotFound[] = "Ez du lema aurkitu";

class LemmatizerLibrariesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(spanish().bound()) << dlerror();
    ASSERT_TRUE(basque().bound()) << dlerror();
    // The process id keeps concurrent test runs from writing into one folder.
    folder_ =
        std::filesystem::temp_directory_path() / ("lemmatizer_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  // Releasing both libraries here lets every test start with no file loaded.
  void TearDown() override {
    spanish().release();
    basque().release();
    std::filesystem::remove_all(folder_);
  }

  // Writes the network file of `entries` (compacted with `block_type` when given, a type the
  // writer cannot encode being the type byte and `payload`) and returns its path.
  std::string write(const std::string& name, const std::vector<WordEntry>& entries,
                    std::optional<uint8_t> block_type = std::nullopt,
                    const network_writer::Bytes& payload = {}) {
    network_writer::Network network = network_writer::compile_word_network(entries);
    // Replaces the compiled arcs with a compacted block of the given type, raw `payload` included.
    if (block_type) network.compacted = network_writer::CompactedArcs{*block_type, payload};
    network_writer::NetworkFile file;
    file.networks.push_back(network);
    return save(name, network_writer::write_network_file(file));
  }
  std::string save(const std::string& name, const network_writer::Bytes& bytes) {
    const std::string path = (folder_ / name).string();
    network_writer::save_file(path, bytes);
    return path;
  }

  std::filesystem::path folder_;
};

// "casas" has three analyses, whose delivery order the joining test checks.
const std::vector<WordEntry> kSpanish = {
    {"casas", "IZE/casa"}, {"casas", "ADI/casar"}, {"casas", "ADJ/casa"}, {"gatos", "IZE/gato"}};
// "gatos" is in both word lists with different analyses, so an answer shows which library's file
// it came from.
const std::vector<WordEntry> kBasque = {{"etxeak", "IZE/etxe"}, {"gatos", "EUS/gato"}};

// Covers an empty slot before any load, a lookup after release, a repeated release (still 1) and
// the empty word.
TEST_F(LemmatizerLibrariesTest, BeforeAnyLoadAndAfterAReleaseTheAnswerIsTheNotFoundText) {
  EXPECT_EQ(spanish().lemma("casas"), kNotFound);
  ASSERT_EQ(spanish().load(write("s.fst", kSpanish)), 1);
  EXPECT_EQ(spanish().release(), 1);
  EXPECT_EQ(spanish().lemma("casas"), kNotFound);
  EXPECT_EQ(spanish().release(), 1);
  EXPECT_EQ(spanish().lemma(""), kNotFound);
}

TEST_F(LemmatizerLibrariesTest, TheAnalysesOfAWordAreJoinedInDeliveryOrder) {
  ASSERT_EQ(spanish().load(write("s.fst", kSpanish)), 1);
  EXPECT_EQ(spanish().lemma("casas"), "IZE/casa,ADI/casar,ADJ/casa");
  EXPECT_EQ(spanish().lemma("gatos"), "IZE/gato");
  EXPECT_EQ(spanish().lemma("gato"), kNotFound);
  EXPECT_EQ(spanish().lemma(""), kNotFound);
}

TEST_F(LemmatizerLibrariesTest, AnalysesBeyondTheBoundsAreLeftOut) {
  // long: 250 bytes, dropped, so not found; edge: 200 dropped, 199 kept without comma; two: 150
  // kept, 150 + 1 + 100 = 251 dropped.
  const std::string a250(250, 'a'), a199(199, 'b'), a200(200, 'c');
  const std::string a150(150, 'd'), a100(100, 'e'), a119(119, 'f'), b119(119, 'h');
  const std::string a120(120, 'g');
  ASSERT_EQ(spanish().load(write("s.fst", {{"long", a250},
                                           {"edge", a200},
                                           {"edge", a199},
                                           {"two", a150},
                                           {"two", a100},
                                           {"fits", a119},
                                           {"fits", b119},
                                           {"over", a119},
                                           {"over", a120}})),
            1);
  EXPECT_EQ(spanish().lemma("long"), kNotFound);
  EXPECT_EQ(spanish().lemma("edge"), a199);
  EXPECT_EQ(spanish().lemma("two"), a150);
  EXPECT_EQ(spanish().lemma("fits"), a119 + "," + b119);  // 239 bytes
  EXPECT_EQ(spanish().lemma("over"), a119);               // 240 bytes
}

TEST_F(LemmatizerLibrariesTest, AMissingFileFailsAndTheRightOneLoadsAfterIt) {
  // The failed open leaves slot 1 empty, so the lookup answers the not-found text.
  EXPECT_EQ(spanish().load((folder_ / "missing.fst").string()), 0);
  EXPECT_EQ(spanish().lemma("casas"), kNotFound);
  const std::string path = write("s.fst", kSpanish);
  std::string windows_path = path;
  // Backslash separators must work too, since the load converts "\" to "/".
  for (char& c : windows_path) {
    if (c == '/') c = '\\';
  }
  EXPECT_EQ(spanish().load(windows_path), 1);
  EXPECT_EQ(spanish().lemma("gatos"), "IZE/gato");
}

TEST_F(LemmatizerLibrariesTest, LoadingAgainGivesTheSameAnalysesWithOrWithoutARelease) {
  const std::string path = write("s.fst", kSpanish);
  ASSERT_EQ(spanish().load(path), 1);
  const std::string first = spanish().lemma("casas");
  spanish().release();
  ASSERT_EQ(spanish().load(path), 1);
  EXPECT_EQ(spanish().lemma("casas"), first);
  // A second load without a release replaces the first file.
  ASSERT_EQ(spanish().load(write("b.fst", kBasque)), 1);
  EXPECT_EQ(spanish().lemma("casas"), kNotFound);
  EXPECT_EQ(spanish().lemma("gatos"), "EUS/gato");
}

// Releasing the Spanish library must leave the Basque file loaded and answering.
TEST_F(LemmatizerLibrariesTest, TheTwoLibrariesKeepSeparateState) {
  ASSERT_EQ(spanish().load(write("s.fst", kSpanish)), 1);
  ASSERT_EQ(basque().load(write("b.fst", kBasque)), 1);
  EXPECT_EQ(spanish().lemma("gatos"), "IZE/gato");
  EXPECT_EQ(basque().lemma("gatos"), "EUS/gato");
  EXPECT_EQ(basque().lemma("etxeak"), "IZE/etxe");
  spanish().release();
  EXPECT_EQ(spanish().lemma("gatos"), kNotFound);
  EXPECT_EQ(basque().lemma("gatos"), "EUS/gato");
  EXPECT_EQ(basque().lemma("etxeak"), "IZE/etxe");
}

TEST_F(LemmatizerLibrariesTest, CompactedFilesGiveTheAnalysesOfStandardOnes) {
  // Each compacted block type from 0 to 4 must give the same joined answers as the standard
  // network.
  for (uint8_t type : {0, 1, 2, 3, 4}) {
    ASSERT_EQ(spanish().load(write("c.fst", kSpanish, type)), 1) << int{type};
    EXPECT_EQ(spanish().lemma("casas"), "IZE/casa,ADI/casar,ADJ/casa") << int{type};
    EXPECT_EQ(spanish().lemma("gatos"), "IZE/gato") << int{type};
    EXPECT_EQ(spanish().lemma("gato"), kNotFound) << int{type};
  }
}

TEST_F(LemmatizerLibrariesTest, FilesThatCannotBeLookedUpAreRefusedOrAnswerNotFound) {
  // A load refused with 0 leaves the slot empty, so the next lookup finds nothing.
  EXPECT_EQ(spanish().load(write("c.fst", kSpanish, 'c')), 0);  // word-coded: addresses
  EXPECT_EQ(spanish().lemma("gatos"), kNotFound);
  EXPECT_EQ(spanish().load(save("empty.fst", {})), 0);
  network_writer::Network tabular = network_writer::compile_word_network(kSpanish);
  // A network carrying a transition table is refused at load.
  tabular.table = network_writer::TransitionTable{};
  network_writer::NetworkFile file;
  file.networks.push_back(tabular);
  EXPECT_EQ(spanish().load(save("tabular.fst", network_writer::write_network_file(file))), 0);
  EXPECT_EQ(spanish().load(save("junk.fst", {0, 0, 0, 9, 8, 1, 0})), 0);

  // Block types the walk does not support load, and their lookups find nothing.
  for (uint8_t type : {uint8_t{'d'}, uint8_t{5}}) {
    // These block types load, yet every lookup finds nothing; the second lookup checks that the
    // first left no state behind.
    ASSERT_EQ(spanish().load(write("d.fst", kSpanish, type, {0x60, 0x00})), 1) << int{type};
    EXPECT_EQ(spanish().lemma("gatos"), kNotFound) << int{type};
    EXPECT_EQ(spanish().lemma("gatos"), kNotFound) << int{type};
  }
}

// The C function sums six pointer sizes, so a positive result shows it compiled and linked.
TEST(LemmatizerHeaders, CompileAsC) { EXPECT_GT(lemmatizer_headers_compile_as_c(), 0); }

}  // namespace
