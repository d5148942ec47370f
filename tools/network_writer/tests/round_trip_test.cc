// Round trips of compiled word lists through the lemmatizer's own reader and lookup: every
// form of a list of thousands of entries gives its analyses, in the order the description's
// arcs give them, from the standard network and from compacted blocks of every byte-coded
// type. (The reader's tests read back each form the writer writes.)
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lemmatizer_library/lookup/apply_network.h"
#include "lemmatizer_library/lookup/lookup_record.h"
#include "lemmatizer_library/lookup/lookup_state.h"
#include "lemmatizer_library/lookup/path_text.h"
#include "lemmatizer_library/morfes03/network_slots.h"
#include "tools/network_writer/lookup_bounds.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/tests/fixtures.h"
#include "tools/network_writer/word_network.h"

namespace network_writer {
namespace {

std::vector<std::string>* g_results = nullptr;

void collect(const fst::LabelId* path_end) {
  char text[512];
  fst::PATH_UPPER_TEXT(fst::PATH_START(), fst::PATH_LENGTH(path_end), text, sizeof text);
  g_results->push_back(text);
  fst::COUNT_RESULT();
}

std::vector<std::string> lemmatize(const fst::LOOKUP_RECORD* record, const std::string& word) {
  std::vector<std::string> results;
  g_results = &results;
  fst::APPLY_LOWER_INPUT(fst::PARSE_LOWER_WORD(record, word.c_str()), record->net, collect);
  g_results = nullptr;
  return results;
}

// Loads `bytes` as a network file; the record reads and closes the stream.
fst::LOOKUP_RECORD* load(Bytes bytes) {
  std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
  return file ? fst::MAKE_LOOKUP_RECORD(file) : nullptr;
}

TEST(RoundTrip, CompiledWordListsLookUpInEveryForm) {
  fst::INIT_LOOKUP();
  const std::vector<WordEntry> entries = random_entries(4000);
  std::map<std::string, std::vector<std::string>> expected;
  const Network network = compile_word_network(entries);
  for (const WordEntry& entry : entries) {
    if (!expected.count(entry.surface))
      expected[entry.surface] = lookup_analyses(network, entry.surface);
  }
  struct Form {
    std::optional<uint8_t> block_type;
    bool names_matter;
  };
  const Form forms[] = {
      {std::nullopt, false}, {0, false}, {0, true}, {2, false}, {3, true}, {4, false}, {4, true}};
  for (const Form& form : forms) {
    SCOPED_TRACE(testing::Message() << "block type " << (form.block_type ? *form.block_type : -1)
                                    << " names " << form.names_matter);
    NetworkFile file;
    file.header.date = header_date(1700000000);
    file.networks = {network};
    if (form.block_type) file.networks[0].compacted = CompactedArcs{*form.block_type, {}};
    if (form.names_matter) file.networks[0].flags |= stored_flag::kNamesMatter;
    const Bytes bytes = write_network_file(file);
    EXPECT_GT(bytes.size(), 20000u);  // compacted blocks pass offset 16383 (3-byte numbers)
    fst::LOOKUP_RECORD* record = load(bytes);
    ASSERT_NE(record, nullptr);
    for (const auto& [word, analyses] : expected) {
      ASSERT_EQ(lemmatize(record, word), analyses) << word;
    }
    EXPECT_TRUE(lemmatize(record, "q").empty());
    fst::FREE_LOOKUP_RECORD(record);
  }
}

// What the writer reports as lost is exactly what the lemmatizer's answer leaves out: one
// analysis of 200 bytes or more, or one that would take the joined answer past 239 bytes.
TEST(RoundTrip, TheAnalysesReportedLostAreTheOnesTheLemmatizerLeavesOut) {
  std::vector<WordEntry> entries;
  for (int i = 0; i < 40; ++i) entries.push_back({"many", "IZE/lema" + std::to_string(100 + i)});
  entries.push_back({"long", "IZE/" + std::string(195, 'a')});  // 199 bytes: kept
  entries.push_back({"long", "IZE/" + std::string(196, 'b')});  // 200 bytes: lost
  entries.push_back({"join", "IZE/" + std::string(146, 'c')});  // 150 bytes
  entries.push_back({"join", "ADJ/" + std::string(96, 'd')});   // 100: would make 251
  entries.push_back({"join", "ADB/" + std::string(84, 'e')});   // 88: makes 239, kept
  entries.push_back({"join", "ADB/f"});                         // past 239: lost
  const Network network = compile_word_network(entries);
  const std::vector<LostAnalysis> lost = lost_analyses(network, entries);
  std::map<std::string, std::vector<std::string>> kept;
  for (const std::string form : {"many", "long", "join"}) {
    for (const std::string& analysis : lookup_analyses(network, form)) {
      const bool is_lost = std::any_of(lost.begin(), lost.end(), [&](const LostAnalysis& l) {
        return l.form == form && l.analysis == analysis;
      });
      if (!is_lost) kept[form].push_back(analysis);
    }
  }
  // Of 40 analyses of 11 bytes, 20 fit in 239 bytes with their commas.
  ASSERT_EQ(lost.size(), 20u + 1u + 2u);
  EXPECT_EQ(kept["many"].size(), 20u);
  EXPECT_EQ(kept["join"].size(), 2u);
  ASSERT_EQ(lost[20].form, "long");
  EXPECT_TRUE(lost[20].too_long);
  EXPECT_EQ(describe(lost[20]), "form \"long\": a lookup cannot give back the analysis \"" +
                                    lost[20].analysis.substr(0, 80) +
                                    "...[cut: 200 bytes in all]\": it is 200 bytes long, and an "
                                    "analysis holds at most 199");
  EXPECT_FALSE(lost[21].too_long);
  EXPECT_EQ(lost[22].analysis, "ADB/f");

  const auto path = std::filesystem::temp_directory_path() /
                    ("round_trip_bounds_" + std::to_string(::getpid()) + ".fst");
  for (const bool compacted : {false, true}) {
    NetworkFile file;
    file.header.date = header_date(1700000000);
    file.networks = {network};
    if (compacted) file.networks[0].compacted = CompactedArcs{0, {}};
    save_file(path.string(), write_network_file(file));
    ASSERT_EQ(fst::LOAD_NETWORK_FILE(path.c_str(), 1), 1);
    for (const auto& [form, analyses] : kept) {
      std::string joined;
      for (const std::string& analysis : analyses) joined += (joined.empty() ? "" : ",") + analysis;
      char answer[fst::kJoinedResultBytes];
      EXPECT_EQ(fst::LOOKUP_WORD(1, form.c_str(), answer), static_cast<int>(analyses.size()));
      EXPECT_EQ(std::string(answer), joined) << form << " compacted " << compacted;
    }
    fst::RELEASE_ALL();
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace network_writer
