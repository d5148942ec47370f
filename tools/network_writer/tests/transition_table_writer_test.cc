// Byte-level checks of transition tables in both layouts and of a tabular record.
#include "tools/network_writer/transition_table_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/network_writer/network_file_writer.h"

namespace network_writer {
namespace {

using ::testing::ElementsAreArray;

// Builds a four-array table (bit 0 of form_flags set) with one state and one transition; its
// alphabet holds a kind-1 label with one name and a kind-2 label with two names, and the other
// tests change a copy of it.
TransitionTable four_array_table() {
  TransitionTable table;
  table.form_flags = 1;
  table.alphabet = {{1, "a", ""}, {2, "b", "c"}};
  table.state_words_1 = {0x11223344};
  table.state_words_2 = {0x55};
  table.transition_shorts = {0x0102};
  table.transition_words_1 = {0x0A0B0C0D};
  return table;
}

// Builds the expected 76-byte fixed record: all zeros except the four count fields, each stored
// little-endian, so flags 1 at offset 0 become 01 00 00 00.
Bytes table_record(uint32_t flags, uint32_t transitions, uint32_t states, uint32_t extras) {
  Bytes record(76, 0);
  const auto put = [&record](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) record[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put(0, flags);
  put(28, transitions);
  put(36, states);
  put(40, extras);
  return record;
}

TEST(TransitionTable, FourArraysLittleEndian) {
  Bytes expected = table_record(1, 1, 1, 0);
  // After the record come the label count 2, kind 1 with "a" and its 0, kind 2 with "b" and "c",
  // then 0x11223344 as 44 33 22 11, 0x55 widened to four bytes, the short 0x0102 as 02 01 and the
  // word 0x0A0B0C0D.
  const Bytes rest = {0x02, 0x00,                          // two labels
                      0x01, 0x00, 'a',  0x00,              // kind 1: one name
                      0x02, 0x00, 'b',  0x00, 'c',  0x00,  // a pair: upper, lower
                      0x44, 0x33, 0x22, 0x11, 0x55, 0x00, 0x00,
                      0x00, 0x02, 0x01, 0x0D, 0x0C, 0x0B, 0x0A};
  expected.insert(expected.end(), rest.begin(), rest.end());
  Bytes out;
  write_transition_table(out, four_array_table());
  EXPECT_THAT(out, ElementsAreArray(expected));
}

TEST(TransitionTable, SevenArraysCarryTheExtraCount) {
  TransitionTable table = four_array_table();
  // Clearing bit 0 selects seven arrays, so transition_words_2 must match the one transition and
  // extra_words the two extra_shorts; offset 40 then holds 2.
  table.form_flags = 0;
  table.alphabet = {};
  table.transition_words_2 = {0x01020304};
  table.extra_shorts = {7, 8};
  table.extra_words = {9, 10};
  Bytes expected = table_record(0, 1, 1, 2);
  // The empty alphabet leaves only its 00 00 count; the extra shorts 7 and 8 take two bytes each
  // and the extra words 9 and 10 take four.
  const Bytes rest = {0x00, 0x00, 0x44, 0x33, 0x22, 0x11, 0x55, 0x00, 0x00, 0x00, 0x02,
                      0x01, 0x0D, 0x0C, 0x0B, 0x0A, 0x04, 0x03, 0x02, 0x01, 0x07, 0x00,
                      0x08, 0x00, 0x09, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00};
  expected.insert(expected.end(), rest.begin(), rest.end());
  Bytes out;
  write_transition_table(out, table);
  EXPECT_THAT(out, ElementsAreArray(expected));
}

TEST(TransitionTable, NamesOf48And49Bytes) {
  TransitionTable table = four_array_table();
  table.alphabet = {{1, std::string(48, 'x'), ""}, {1, std::string(49, 'y'), ""}};
  Bytes out;
  write_transition_table(out, table);
  // The first name starts after the record, the label count and its kind (76 + 2 + 2), so its 0
  // falls at +48; the second label begins 49 bytes later, with its kind and 49 'y' bytes.
  ASSERT_GT(out.size(), 76u + 2 + 2 + 49 + 2 + 50);
  EXPECT_EQ(out[76 + 2 + 2 + 48], 0);           // the 48 bytes and their 0
  EXPECT_EQ(out[76 + 2 + 2 + 49 + 2 + 49], 0);  // 49 bytes: the reader gives up before this 0
  // The explicit length 3 keeps the inner 0 and the 'b' in the string, and put_name refuses it.
  table.alphabet = {{1, std::string("a\0b", 3), ""}};
  EXPECT_THROW(write_transition_table(out, table), WriteError);
}

TEST(TransitionTable, ArraySizesMustAgree) {
  TransitionTable table = four_array_table();
  // A second entry in state_words_2 no longer matches the single entry of state_words_1.
  table.state_words_2.push_back(1);
  Bytes out;
  EXPECT_THROW(write_transition_table(out, table), WriteError);
  table = four_array_table();
  // With bit 0 set, the extra arrays must be empty, so one extra short is refused even though the
  // seven-array form would accept it.
  table.extra_shorts = {1};
  EXPECT_THROW(write_transition_table(out, table), WriteError);
}

TEST(TransitionTable, FollowsTheByteCountOfATabularRecord) {
  Network network;
  network.table = four_array_table();
  const Bytes record = network_record(network);
  Bytes table;
  write_transition_table(table, *network.table);
  // The network record takes 10 bytes, and the table is appended directly after it.
  ASSERT_EQ(record.size(), 10 + table.size());
  EXPECT_EQ(record[2], 0x90);  // flags 0x800: tabular
  EXPECT_EQ(record[3], 0x00);
  EXPECT_EQ(record[9], 10);  // the byte count does not cover the table
  EXPECT_THAT(Bytes(record.begin() + 10, record.end()), ElementsAreArray(table));
}

}  // namespace
}  // namespace network_writer
