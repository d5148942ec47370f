// The dictionary writer: its checks, its layout, and a round trip through the index library.
#include "tools/dictionary/dictionary_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "index_library/src/dictionary.h"
#include "index_library/src/index_record.h"

namespace {

using dictionary_writer::DictionaryFiles;
using dictionary_writer::SourceEntry;

// EXPECT rather than ASSERT is used so the calling test goes on; on a parse failure it gets no
// entries, and its own checks then fail.
std::vector<SourceEntry> parse(const std::string& source) {
  std::vector<SourceEntry> entries;
  std::string error;
  EXPECT_TRUE(dictionary_writer::parse_source(source, &entries, &error)) << error;
  return entries;
}

DictionaryFiles build(std::vector<SourceEntry> entries, std::size_t pad_to = 0) {
  DictionaryFiles files;
  std::string error;
  EXPECT_TRUE(dictionary_writer::build_dictionary(std::move(entries), pad_to, &files, &error))
      << error;
  return files;
}

// Steps through the index in 68-byte records, decoding each. A trailing partial record, if any, is
// ignored.
std::vector<itzdic03::IndexRecord> records_of(const DictionaryFiles& files) {
  std::vector<itzdic03::IndexRecord> records;
  for (std::size_t at = 0; at + 68 <= files.index.size(); at += 68) {
    records.push_back(itzdic03::decode_index_record(
        reinterpret_cast<const unsigned char*>(files.index.data() + at)));
  }
  return records;
}

// The source covers a CR LF line end, an empty line that is skipped, an empty record, and a last
// line with no final LF. The first entry's record keeps its inner and trailing TABs.
TEST(DictionaryWriter, ParsesOneEntryALine) {
  const std::vector<SourceEntry> entries = parse("etxe\tetxe\tcasa\t\r\n\nkatu\t\nama\tx");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].headword, "etxe");
  EXPECT_EQ(entries[0].record, "etxe\tcasa\t");
  EXPECT_EQ(entries[1].record, "");
  EXPECT_EQ(entries[2].record, "x");

  std::vector<SourceEntry> unchanged;
  std::string error;
  EXPECT_FALSE(dictionary_writer::parse_source("a\tb\nno tab here\n", &unchanged, &error));
  EXPECT_EQ(error, "line 2: no TAB after the headword");
}

// As unsigned bytes, '9' (0x39) comes before 'z' (0x7A), which comes before 0xE9; "z" precedes
// "zu" as its prefix. The two "zu" entries must stay adjacent in source order.
TEST(DictionaryWriter, SortsByUnsignedBytesKeepingTheOrderOfEqualHeadwords) {
  const DictionaryFiles files =
      build({{"\xE9ter", "e"}, {"zu", "z1"}, {"z", "z"}, {"zu", "z2"}, {"9a", "A"}});
  std::vector<std::string> headwords;
  for (const auto& record : records_of(files)) headwords.emplace_back(record.headword());
  EXPECT_EQ(headwords, (std::vector<std::string>{"9a", "z", "zu", "zu", "\xE9ter"}));
}

// "a", with its empty record, sorts first and takes 0 to 0 plus CR LF. "bbb" then takes 2 to 5
// plus CR LF, and "c" takes 7 to 8 plus CR LF.
TEST(DictionaryWriter, LaysOutScrambledRecordsEachEndedByCrLf) {
  const DictionaryFiles files = build({{"b", "bbb"}, {"a", ""}, {"c", "c"}});
  EXPECT_EQ(files.data, "\r\n" + dictionary_writer::scramble("bbb") + "\r\n" +
                            dictionary_writer::scramble("c") + "\r\n");
  const auto records = records_of(files);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(std::pair(records[0].start, records[0].end), std::pair(0, 0));
  EXPECT_EQ(std::pair(records[1].start, records[1].end), std::pair(2, 5));
  EXPECT_EQ(std::pair(records[2].start, records[2].end), std::pair(7, 8));
}

// A padding of 5 fits in one chunk, while 3000 needs three (1024, 1024, 952). Record 1 is the real
// "b", and every later record must repeat it. Padding to 1, below the 2 entries, must add nothing.
TEST(DictionaryWriter, PadsTheIndexByRepeatingItsLastRecord) {
  const auto folder = std::filesystem::temp_directory_path() / "dictionary_writer_test_pad";
  std::filesystem::create_directories(folder);
  const std::string index = folder / "ix.txt", data = folder / "data.txt";
  std::string error;
  for (const std::size_t pad_to : {std::size_t{5}, std::size_t{3000}}) {
    const DictionaryFiles built = build({{"a", "x"}, {"b", "y"}}, pad_to);
    EXPECT_EQ(built.padding_records, pad_to - 2);
    ASSERT_TRUE(dictionary_writer::write_dictionary_files(built, index, data, &error)) << error;
    DictionaryFiles written;
    std::ifstream in(index, std::ios::binary);
    written.index.assign(std::istreambuf_iterator<char>(in), {});
    const auto records = records_of(written);
    ASSERT_EQ(records.size(), pad_to);
    for (std::size_t i = 1; i < pad_to; ++i) {
      EXPECT_EQ(records[i].headword(), "b");
      EXPECT_EQ(records[i].start, records[1].start);
    }
  }
  EXPECT_EQ(build({{"a", "x"}, {"b", "y"}}, 1).padding_records, 0u);
  std::filesystem::remove_all(folder);
}

TEST(DictionaryWriter, RefusesWhatCannotBeStoredAndBuildsNothing) {
  const struct {
    SourceEntry entry;
    std::string message;
  } cases[] = {
      {{std::string(60, 'a'), "x"}, "headword of 60 bytes, and a headword holds at most 59"},
      {{std::string("a\0b", 3), "x", 7}, "line 7: entry \"a\\x00b\": headword holds a NUL byte"},
      {{"a", std::string(4096, 'x')},
       "entry record of 4096 bytes, and a record holds at most 4095"},
      {{"a", std::string("x\0y", 3)}, "entry record holds the byte 0x00"},
      {{"a", "x\ny"}, "entry record holds the byte 0x0A"},
      {{"a", "x\x1Ay"}, "entry record holds the byte 0x1A"},
      {{"a", "x\xFFy"}, "entry record holds the byte 0xFF"},
  };
  for (const auto& c : cases) {
    DictionaryFiles files{"untouched", "untouched"};
    std::string error;
    EXPECT_FALSE(dictionary_writer::build_dictionary({{"ok", "ok"}, c.entry}, 0, &files, &error))
        << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(files.index, "untouched");
    EXPECT_EQ(files.data, "untouched");
  }
  DictionaryFiles files;
  std::string error;
  EXPECT_FALSE(dictionary_writer::build_dictionary({}, 0, &files, &error));
  EXPECT_EQ(error, "no entry to write");
  // An index whose last byte would lie past a 32-bit file offset; nothing is laid out.
  EXPECT_FALSE(dictionary_writer::build_dictionary(
      {{"a", "x"}}, dictionary_writer::kMaxIndexRecords + 1, &files, &error));
  // 31580641 is 0x7FFFFFFF / 68, rounded down.
  EXPECT_EQ(error, "an index of more than 31580641 records would not fit 32-bit file offsets");
  // The longest that can be stored.
  build({{std::string(59, 'a'), std::string(4095, 'x')}});
}

TEST(DictionaryWriter, EntriesThatALookupCannotFindAreNamedWithTheirLines) {
  const struct {
    std::string source;
    std::vector<std::string> warnings;
  } cases[] = {
      {"etxe\tx\nkatu\ty\n", {}},
      {"etxe\tx\n\netxe\ty\n",
       {"line 3: entry \"etxe\": the headword of line 1 too: a lookup finds only one of them"}},
      {"Etxe\tx\n",
       {"line 1: entry \"Etxe\": the headword is not in the lemmatizer notation, so no lookup "
        "asks for it (written so, it is \"9etxe\")"}},
      {"ma\xF1\x61na\tx\n9ane\ty\n9ane\tz\n",
       {"line 1: entry \"ma\xC3\xB1\x61na\": the headword is not in the lemmatizer notation, so no "
        "lookup asks for it (written so, it is \"ma8ana\")",
        "line 3: entry \"9ane\": the headword of line 2 too: a lookup finds only one of them"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dictionary_writer::source_warnings(parse(c.source)), c.warnings) << c.source;
  }
}

// `missing` lies in a folder that does not exist, so opening it fails whichever role it has. The
// single directory entry left afterwards shows that no temporary file remains.
TEST(DictionaryWriter, AFailedWriteTouchesNeitherFile) {
  const auto folder = std::filesystem::temp_directory_path() / "dictionary_writer_test_write";
  std::filesystem::create_directories(folder);
  const std::string existing = folder / "existing.txt";
  const std::string missing = folder / "no-such-folder" / "file.txt";
  // Whichever of the two cannot be written, the other, a file of the user's, stays as it was.
  for (const auto& [index, data] : {std::pair(existing, missing), std::pair(missing, existing)}) {
    std::ofstream(existing) << "the user's file";
    std::string error;
    EXPECT_FALSE(
        dictionary_writer::write_dictionary_files(build({{"a", "x"}}), index, data, &error));
    EXPECT_EQ(error, missing + ": No such file or directory");
    std::ifstream in(existing);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  }
  std::filesystem::remove_all(folder);
}

// The records hold bytes 0xE1, 0xF1 and 0xAC, which the scrambling must carry. The index is padded
// to 10 records and opened with 9 as the highest record number, the last one. Each headword must
// then return its record exactly, unscrambled.
TEST(DictionaryWriter, EveryEntryOfASourceComesBackThroughTheLibrary) {
  const std::string source =
      "9donostia\tDonostia\t<H><A>iz.<KAT>San Sebasti\xE1n<AEO><AMS>\t\n"
      "etxe\tetxe\t<H><A>iz.<KAT>casa<AEO><AMS><KM_EO1>etxe<KM_MS1>casa<K><LAT><KM_EO2><KM_MS2>\t\n"
      "8o8o\t\xF1o\xF1o\t<H><A>izond.<KAT>\xF1o\xF1o<AEO>\t\n"
      "ama\tama\t<H><A>iz.<KAT>madre<AEO>\xAC\t\n";
  const auto folder = std::filesystem::temp_directory_path() / "dictionary_writer_test_trip";
  std::filesystem::create_directories(folder);
  const std::string index = folder / "ix.txt", data = folder / "data.txt";
  std::string error;
  ASSERT_TRUE(
      dictionary_writer::write_dictionary_files(build(parse(source), 10), index, data, &error));
  itzdic03::Dictionary dictionary;
  ASSERT_TRUE(dictionary.open(data.c_str(), index.c_str(), 9, data.c_str(), index.c_str(), 9));
  for (const SourceEntry& entry : parse(source)) {
    char buffer[itzdic03::kEntryBufferSize];
    EXPECT_EQ(dictionary.itzulpena_lortu(entry.headword.c_str(), "2", buffer), 1);
    EXPECT_EQ(std::string(buffer), entry.record);
  }
  dictionary.close();
  std::filesystem::remove_all(folder);
}

}  // namespace
