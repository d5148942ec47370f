// Tests of the transition tables of tabular networks: both layouts, the table alphabet and its
// names, the column map, and tabular records that fail.
#include "lemmatizer_library/reader/transition_table_reader.h"

#include <gtest/gtest.h>

#include <cstring>

#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"
#include "lemmatizer_library/reader/tests/reader_testing.h"

namespace fst {
namespace {

namespace nw = network_writer;
using testing::fatal_line;
using testing::file_of;
using testing::label_text;
using testing::LoadedFile;
using testing::MemoryFile;
using testing::network_of;
using testing::warning_line;

// One network with one arc and a table attached. The table alphabet holds the single symbol a
// (kind 1) and the pair a:b (kind 2). With form flag bit 0 set only the four common arrays are
// filled; without it the three extra arrays are filled too.
nw::Network tabular_network(std::uint32_t form_flags) {
  nw::Network network = network_of({u"a"}, {{2}});
  network.states.resize(2);
  network.states[0].arcs = {{0, 1}};
  nw::TransitionTable table;
  table.form_flags = form_flags;
  table.alphabet = {{1, "a", ""}, {2, "a", "b"}};
  // 0x01020304 and the short 0x0809 have distinct bytes, so a swapped byte order would show in the
  // checks below.
  table.state_words_1 = {0x01020304, 5};
  table.state_words_2 = {6, 7};
  table.transition_shorts = {0x0809, 10, 11};
  table.transition_words_1 = {12, 13, 14};
  if (!(form_flags & 1)) {
    table.transition_words_2 = {15, 16, 17};
    table.extra_shorts = {18};
    table.extra_words = {19};
  }
  network.table = table;
  return network;
}

// Reads four bytes in the host's byte order.
std::uint32_t little32(const std::uint8_t* bytes) {
  std::uint32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}

// Bit 0 set gives four arrays and bit 0 clear gives seven. Each case checks the counts, one value
// from each common array, and that exactly the layout's slots are filled.
TEST(TransitionTableTest, BothLayoutsAreReadAndAttachedInPlaceOfTheStates) {
  struct Case {
    std::uint32_t form_flags;
    int arrays;
  };
  for (Case c : {Case{1, 4}, Case{0, 7}}) {
    LoadedFile loaded(file_of({tabular_network(c.form_flags)}));
    ASSERT_FALSE(loaded.failed()) << loaded.errors();
    NETWORK* network = loaded.network();
    EXPECT_EQ(network->flags & (kNetTabular | kNetCompacted), kNetTabular | kNetCompacted);
    EXPECT_EQ(network->arc_storage, kTransitionTable);
    EXPECT_EQ(network->state_count, 2);
    EXPECT_EQ(network->arc_count, 3);
    const NTT_TABLE* table = network->states.table;
    EXPECT_EQ(table->state_count, 2u);
    EXPECT_EQ(table->transition_count, 3u);
    EXPECT_EQ(little32(table->arrays[0]), 0x01020304u);
    EXPECT_EQ(little32(table->arrays[1] + 4), 7u);
    // The first byte of the first short is 0x09, the low byte of 0x0809, so the arrays keep the
    // file's little-endian bytes as they are.
    EXPECT_EQ(table->arrays[2][0], 0x09);
    EXPECT_EQ(little32(table->arrays[3] + 8), 14u);
    for (int slot = 4; slot < kTableArraySlots; ++slot) {
      EXPECT_EQ(table->arrays[slot] != nullptr, slot < c.arrays) << slot;
    }
    if (c.arrays == 7) {
      EXPECT_EQ(little32(table->arrays[6]), 19u);
    }
  }
}

// Reading the pair <a:b> also interns b on its own, and each alphabet id maps back to its
// position.
TEST(TransitionTableTest, TheAlphabetInternsSymbolsAndPairs) {
  LoadedFile loaded(file_of({tabular_network(1)}));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  const NTT_TABLE* table = loaded.network()->states.table;
  ASSERT_EQ(table->alphabet->count, 2);
  EXPECT_EQ(label_text(table->alphabet->ids[0]), "a");
  EXPECT_EQ(label_text(table->alphabet->ids[1]), "<a:b>");
  EXPECT_NE(FIND_LABEL_NAMED(THIN_TO_TEMP_FAT("b")), -1);
  const NTT_ALPHABET* map = table->column_map;
  EXPECT_EQ(map->ids[table->alphabet->ids[0]], 0);
  EXPECT_EQ(map->ids[table->alphabet->ids[1]], 1);
}

// A 48-character name is read whole. With 49 characters there is no room for the 0 byte within the
// limit, so the table fails and the whole load with it.
TEST(TransitionTableTest, NamesOf48CharactersAreReadAnd49WithoutAZeroFailTheTable) {
  for (int length : {48, 49}) {
    nw::Network network = tabular_network(1);
    network.table->alphabet = {{1, std::string(static_cast<std::size_t>(length), 'n'), ""}};
    LoadedFile loaded(file_of({network}));
    if (length == 48) {
      ASSERT_FALSE(loaded.failed()) << loaded.errors();
      EXPECT_EQ(label_text(loaded.network()->states.table->alphabet->ids[0]), std::string(48, 'n'));
    } else {
      EXPECT_TRUE(loaded.failed());
      EXPECT_EQ(loaded.errors(), fatal_line("Read failed.\n", "NTT_read_table", 0));
    }
  }
}

// A tabular network's table takes the place of its arcs even when a compacted block was written,
// so no arc labels are set.
TEST(TransitionTableTest, ACompactedTabularNetworkGivesItsBlockUpForTheTable) {
  nw::Network network = tabular_network(1);
  network.compacted = nw::CompactedArcs{};
  LoadedFile loaded(file_of({network}));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(loaded.network()->arc_storage, kTransitionTable);
  EXPECT_EQ(loaded.network()->arc_labels, nullptr);
}

// A byte count off by 2 in the first record gives a warning, not a failure. The second network
// reading back as "z" shows the reader left the first record's table and resumed at the next
// record.
TEST(TransitionTableTest, AFailedTabularRecordSkipsItsTableSoTheNextRecordIsRead) {
  nw::Network failing = tabular_network(0);
  failing.overrides.byte_count_delta = 2;
  LoadedFile loaded(file_of({failing, network_of({u"z"}, {{2}})}));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(loaded.errors(), warning_line("byte count mismatch", "network_from_stream", 2));
  EXPECT_EQ(loaded.network(0)->arc_storage, kStateCells);
  EXPECT_EQ(testing::alphabet_text(loaded.network(1)->labels), "z");
}

TEST(TransitionTableTest, FreeingATabularNetworkGivesBackItsTable) {
  LoadedFile loaded(file_of({tabular_network(0), network_of({u"z"}, {{2}})}));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  // Network 0 is taken out of the list so it can be freed alone, which leaves one network.
  NETWORK* network = nv_extract(const_cast<NV*>(loaded.networks()), 0);
  free_network(network);  // the sanitizer build checks that nothing is left
  EXPECT_EQ(loaded.networks()->count, 1);
}

// A table record with the given OTHER column and an alphabet of `ids`.
struct TableWithAlphabet {
  // alphabet.ids points into ids and table.alphabet points into alphabet, so an object must be
  // used where it was built and never copied.
  NTT_TABLE table{};
  NTT_ALPHABET alphabet{};
  std::vector<LabelId> ids;
  TableWithAlphabet(std::vector<LabelId> alphabet_ids, std::int16_t other_column)
      : ids(std::move(alphabet_ids)) {
    alphabet.count = static_cast<std::int32_t>(ids.size());
    alphabet.ids = ids.data();
    table.alphabet = &alphabet;
    table.other_column = other_column;
  }
};

struct FreeMap {
  // Frees the map's id array and then the map itself, both through release.
  void operator()(NTT_ALPHABET* map) const {
    release(map->ids);
    release(map);
  }
};

// The record's OTHER column is 9 in every case, so a column that comes out as 9 fell back to it.
// For example, {x, OTHER, x} puts x at position 2 and OTHER at 1, and an empty alphabet gives a
// map with no entries.
TEST(TransitionTableTest, TheColumnMapIsNeverReadOutsideItsEntries) {
  // Globals come first, so that the symbols below can be interned.
  INIT_GLOBALS();
  LabelId x = INTERN_SYMBOL("x");
  LabelId final_arc = INTERN_SYMBOL("**NTT-FINAL-ARC**");
  struct Case {
    const char* what;
    std::vector<LabelId> ids;
    std::vector<LabelId> map;
    std::int16_t epsilon, other, final;
  };
  const Case cases[] = {
      {"OTHER and x; EPSILON absent", {x, OTHER, x}, {}, 9, 1, 9},
      {"EPSILON alone: OTHER and the final arc lie beyond the map", {EPSILON}, {0}, 0, 9, 9},
      {"empty alphabet", {}, {}, 9, 9, 9},
      {"the final arc symbol", {final_arc, EPSILON}, {}, 1, 9, 0},
  };
  for (const Case& c : cases) {
    TableWithAlphabet made(c.ids, 9);
    std::unique_ptr<NTT_ALPHABET, FreeMap> map(NTT_make_column_map(&made.table));
    LabelId highest = -1;
    for (LabelId id : c.ids) highest = std::max(highest, id);
    ASSERT_EQ(map->count, highest + 1) << c.what;
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      // A repeated id keeps its later position.
      std::size_t last = i;
      // The last match wins because the map is filled in alphabet order, a later position
      // overwriting an earlier one.
      for (std::size_t j = i; j < c.ids.size(); ++j) {
        if (c.ids[j] == c.ids[i]) last = j;
      }
      EXPECT_EQ(map->ids[c.ids[i]], static_cast<LabelId>(last)) << c.what;
    }
    EXPECT_EQ(made.table.epsilon_column, c.epsilon) << c.what;
    EXPECT_EQ(made.table.other_column, c.other) << c.what;
    EXPECT_EQ(made.table.final_arc_column, c.final) << c.what;
  }
}

// 48 characters and a 0 byte succeed, and a 0 byte ends the name even with bytes after it. 49
// characters before the 0 exceed the limit, and a stream that ends before any 0 byte fails.
TEST(TransitionTableTest, NamesEndAtTheirZeroByteOrFail) {
  struct Case {
    std::string bytes;
    int result;
  };
  const Case cases[] = {
      {std::string(48, 'a') + '\0', 1},
      {std::string("ab\0cd", 5), 1},
      {std::string(49, 'a') + '\0', 0},
      {"abc", 0},  // the stream ends
  };
  for (const Case& c : cases) {
    MemoryFile file(testing::Bytes(c.bytes.begin(), c.bytes.end()));
    // kTableNameBuffer bytes hold the at most 49 bytes the read can store.
    char buffer[kTableNameBuffer] = {};
    EXPECT_EQ(NTT_read_name(buffer, file.get()), c.result) << c.bytes;
  }
}

}  // namespace
}  // namespace fst
