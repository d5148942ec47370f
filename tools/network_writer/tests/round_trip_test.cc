// Round trips of compiled word lists through the lemmatizer's own reader and lookup: every
// form of a list of thousands of entries gives its analyses, in the order the description's
// arcs give them, from the standard network and from compacted blocks of every byte-coded
// type. (The reader's tests read back each form the writer writes.)
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/network_writer/tests/fixtures.h"
#include "lemmatizer_library/lookup/apply_network.h"
#include "lemmatizer_library/lookup/lookup_record.h"
#include "lemmatizer_library/lookup/lookup_state.h"
#include "lemmatizer_library/lookup/path_text.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/tests/network_walk.h"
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
    if (!expected.count(entry.surface)) expected[entry.surface] = lookup(network, entry.surface);
  }
  struct Form {
    std::optional<uint8_t> block_type;
    bool names_matter;
  };
  const Form forms[] = {{std::nullopt, false}, {0, false}, {0, true}, {2, false},
                        {3, true},             {4, false}, {4, true}};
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

}  // namespace
}  // namespace network_writer
