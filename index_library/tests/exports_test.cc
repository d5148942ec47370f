// The library as the add-in uses it: loaded by its bare file name, its three exports found by
// name and called in the add-in's order.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "index_library/include/itzdic03.h"
#include "index_library/tests/dictionary_fixture.h"

namespace {

using itzdic03_testing::DirectionFiles;
using itzdic03_testing::TemporaryFolder;

using HasieratuFunction = int32_t(STDCALL*)(const char*, const char*, int32_t, const char*,
                                            const char*, int32_t);
using ItzulpenaLortuFunction = int32_t(STDCALL*)(const char*, const char*, char*);
using BerreskuratuFunction = int32_t(STDCALL*)();

// Each test loads the library afresh, finds its three exports and writes two small dictionaries
// into a temporary folder.
class ExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves every symbol at load time, so an unresolved one fails here rather than at
    // the first call. RTLD_LOCAL leaves the exports reachable only through dlsym.
    library_ = dlopen("libitzdic03.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
    hasieratu_ = reinterpret_cast<HasieratuFunction>(dlsym(library_, "hasieratu"));
    itzulpena_lortu_ = reinterpret_cast<ItzulpenaLortuFunction>(dlsym(library_, "itzulpena_lortu"));
    berreskuratu_ = reinterpret_cast<BerreskuratuFunction>(dlsym(library_, "berreskuratu"));
    // An assertion in SetUp ends the test before a null function pointer could be called.
    ASSERT_TRUE(hasieratu_ && itzulpena_lortu_ && berreskuratu_);
    // "zuzu" goes first to hasieratu and answers direction "1"; "noza" goes second and answers
    // direction "2", as the lookups below show.
    basque_ =
        write_dictionary(folder_, "zuzu", {{"etxe", "etxe\tcasa\t"}, {"katu", "katu\tgato\t"}});
    spanish_ =
        write_dictionary(folder_, "noza", {{"casa", "casa\tetxe\t"}, {"gato", "gato\tkatu\t"}});
  }
  // TearDown also runs after a failed SetUp assertion, so it closes the library only if it was
  // loaded.
  void TearDown() override {
    if (library_ != nullptr) dlclose(library_);
  }

  int32_t open(const DirectionFiles& d1, const DirectionFiles& d2) {
    return hasieratu_(d1.data.c_str(), d1.index.c_str(), 1, d2.data.c_str(), d2.index.c_str(), 1);
  }
  // The check does not stop the test on a mismatch. Converting the buffer to std::string keeps
  // only the bytes up to its first NUL.
  std::string look_up(const char* word, const char* direction, int32_t expected_result) {
    char entry[ITZDIC03_ENTRY_BUFFER_SIZE];
    EXPECT_EQ(itzulpena_lortu_(word, direction, entry), expected_result) << word;
    return entry;
  }

  void* library_ = nullptr;
  HasieratuFunction hasieratu_ = nullptr;
  ItzulpenaLortuFunction itzulpena_lortu_ = nullptr;
  BerreskuratuFunction berreskuratu_ = nullptr;
  TemporaryFolder folder_;
  DirectionFiles basque_, spanish_;
};

TEST_F(ExportsTest, OpenLookUpAndReleaseAsTheAddInDoes) {
  // Before any opening, a lookup answers 0 and the not-found text.
  EXPECT_EQ(look_up("etxe", "1", 0), "ez du aurkitu");  // closed
  ASSERT_EQ(open(basque_, spanish_), 1);
  EXPECT_EQ(look_up("etxe", "1", 1), "etxe\tcasa\t");
  EXPECT_EQ(look_up("katu", "1", 1), "katu\tgato\t");
  EXPECT_EQ(look_up("gato", "2", 1), "gato\tkatu\t");
  // Direction "1" searches only the first dictionary, so a Spanish word is not found there.
  EXPECT_EQ(look_up("gato", "1", 0), "ez du aurkitu");
  EXPECT_EQ(berreskuratu_(), 1);
  EXPECT_EQ(berreskuratu_(), 1);  // nothing open: nothing to do
  EXPECT_EQ(look_up("etxe", "1", 0), "ez du aurkitu");

  ASSERT_EQ(open(basque_, spanish_), 1);  // opens again after a release
  EXPECT_EQ(look_up("casa", "2", 1), "casa\tetxe\t");
  // Opening while open releases the open set; a failure leaves the library closed.
  EXPECT_EQ(open(basque_, {folder_.path("none.dat"), spanish_.index}), 0);
  // The failed opening left nothing open, so even a word found earlier is now missing.
  EXPECT_EQ(look_up("casa", "2", 0), "ez du aurkitu");
  EXPECT_EQ(berreskuratu_(), 1);
}

TEST_F(ExportsTest, NullArgumentsAreAnsweredWithoutACrash) {
  ASSERT_EQ(open(basque_, spanish_), 1);
  EXPECT_EQ(look_up(nullptr, "1", 0), "ez du aurkitu");
  EXPECT_EQ(look_up("etxe", nullptr, 0), "ez du aurkitu");
  // With no buffer to write to, the call still answers 0.
  EXPECT_EQ(itzulpena_lortu_("etxe", "1", nullptr), 0);
  // All null arguments leave the library closed and answer 0.
  EXPECT_EQ(hasieratu_(nullptr, nullptr, 0, nullptr, nullptr, 0), 0);
  EXPECT_EQ(berreskuratu_(), 1);
}

}  // namespace
