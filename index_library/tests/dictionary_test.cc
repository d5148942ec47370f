// Lookups through the dictionary of both directions, on files built by the dictionary writer.
#include "index_library/src/dictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "index_library/src/entry_scrambling.h"
#include "index_library/src/entry_scrambling_key.h"
#include "index_library/tests/counting_stream.h"
#include "index_library/tests/dictionary_fixture.h"

namespace {

using dictionary_writer::DictionaryFiles;
using dictionary_writer::SourceEntry;
using itzdic03::Dictionary;
using itzdic03_testing::DirectionFiles;
using itzdic03_testing::TemporaryFolder;

std::string record_of(const std::string& headword) {
  return headword + "\t<H><A>iz.<KAT>" + headword + " itzulia<AEO><AMS>\t";
}

std::vector<SourceEntry> entries_of(const std::vector<std::string>& headwords) {
  std::vector<SourceEntry> entries;
  for (const std::string& h : headwords) entries.push_back({h, record_of(h)});
  return entries;
}

struct Answer {
  int32_t result;
  std::string text;
  bool operator==(const Answer&) const = default;
};

void PrintTo(const Answer& answer, std::ostream* out) {
  *out << answer.result << " \"" << answer.text << "\"";
}

Answer found(const std::string& record) { return {1, record}; }
const Answer kAbsent{0, "ez du aurkitu"};

// Looks `word` up and checks that nothing was written after the NUL.
Answer look_up(Dictionary& dictionary, const std::string& word, const char* direction) {
  char buffer[itzdic03::kEntryBufferSize];
  std::memset(buffer, 0x55, sizeof buffer);
  const int32_t result = dictionary.itzulpena_lortu(word.c_str(), direction, buffer);
  const std::size_t length = strnlen(buffer, sizeof buffer);
  EXPECT_LT(length, sizeof buffer) << "no NUL in the entry buffer";
  for (std::size_t i = length + 1; i < sizeof buffer; ++i) {
    if (buffer[i] != 0x55) {
      ADD_FAILURE() << "byte " << i << " written after the NUL";
      break;
    }
  }
  return {result, std::string(buffer, length)};
}

bool open(Dictionary& dictionary, const DirectionFiles& d1, int32_t h1, const DirectionFiles& d2,
          int32_t h2) {
  return dictionary.open(d1.data.c_str(), d1.index.c_str(), h1, d2.data.c_str(), d2.index.c_str(),
                         h2);
}

const std::vector<std::string> kBasque = {"ama", "etxe", "etxea", "katu", "mendi", "zuhaitz"};
const std::vector<std::string> kSpanish = {"9madrid", "casa", "ama", "gato", "monte", "'arbol"};

class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    basque_ = write_dictionary(folder_, "zuzu", entries_of(kBasque));
    spanish_ = write_dictionary(folder_, "noza", entries_of(kSpanish));
    ASSERT_TRUE(open(dictionary_, basque_, 5, spanish_, 5));
  }

  TemporaryFolder folder_;
  DirectionFiles basque_, spanish_;
  Dictionary dictionary_;
};

TEST_F(DictionaryTest, FindsEveryHeadwordInItsOwnDirection) {
  for (const std::string& h : kBasque) EXPECT_EQ(look_up(dictionary_, h, "1"), found(record_of(h)));
  for (const std::string& h : kSpanish)
    EXPECT_EQ(look_up(dictionary_, h, "2"), found(record_of(h)));
}

TEST_F(DictionaryTest, AbsentWords) {
  const struct {
    std::string word;
    const char* direction;
  } cases[] = {
      {"aaa", "1"},     // before record 0
      {"amaa", "1"},    // between record 0 and record 1
      {"zzz", "1"},     // after the last record
      {"etx", "1"},     // a prefix of a headword
      {"etxeak", "1"},  // a headword followed by more
      {"", "1"},        // the empty word
      {"gato", "1"},    // a headword of the other direction
      {"etxe", "2"},   {std::string(60, 'a'), "1"},
      {"etxe", "3"},  // neither direction
      {"etxe", ""},    {"etxe", "1 "},
      {"ama", "12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(look_up(dictionary_, c.word, c.direction), kAbsent)
        << "\"" << c.word << "\" in direction \"" << c.direction << "\"";
  }
}

TEST_F(DictionaryTest, FirstHeadwordIsFoundWithoutBisection) {
  // With highest record number 0 the bisection visits nothing: only record 0 can be found.
  ASSERT_TRUE(open(dictionary_, basque_, 0, spanish_, 0));
  EXPECT_EQ(look_up(dictionary_, "ama", "1"), found(record_of("ama")));
  EXPECT_EQ(look_up(dictionary_, "'arbol", "2"), found(record_of("'arbol")));
  EXPECT_EQ(look_up(dictionary_, "etxe", "1"), kAbsent);
  // "ama" is record 0 of index file 1 only; in direction 2 it is record 2, out of reach here.
  EXPECT_EQ(look_up(dictionary_, "ama", "2"), kAbsent);
}

TEST_F(DictionaryTest, FirstHeadwordOfOneDirectionIsSoughtByBisectionInTheOther) {
  EXPECT_EQ(look_up(dictionary_, "ama", "2"), found(record_of("ama")));
}

TEST_F(DictionaryTest, HighestRecordNumberBoundsTheSearch) {
  ASSERT_TRUE(open(dictionary_, basque_, 2, spanish_, 2));
  EXPECT_EQ(look_up(dictionary_, "etxe", "1"), found(record_of("etxe")));
  EXPECT_EQ(look_up(dictionary_, "etxea", "1"), found(record_of("etxea")));
  EXPECT_EQ(look_up(dictionary_, "katu", "1"), kAbsent);
  EXPECT_EQ(look_up(dictionary_, "zuhaitz", "1"), kAbsent);
}

TEST_F(DictionaryTest, StepPastTheEndEndsTheLookupAtOnce) {
  // Highest record number 100 on six records: the first step reads record 50, which is not
  // there, and the records before it are not tried.
  ASSERT_TRUE(open(dictionary_, basque_, 100, spanish_, 100));
  EXPECT_EQ(look_up(dictionary_, "etxe", "1"), kAbsent);
  EXPECT_EQ(look_up(dictionary_, "ama", "1"), found(record_of("ama")));
}

TEST_F(DictionaryTest, ExtremeHighestRecordNumbersAreHandled) {
  for (const int32_t highest : {INT32_MAX, INT32_MIN, -1}) {
    ASSERT_TRUE(open(dictionary_, basque_, highest, spanish_, highest));
    EXPECT_EQ(look_up(dictionary_, "katu", "1"), kAbsent) << highest;
    EXPECT_EQ(look_up(dictionary_, "ama", "1"), found(record_of("ama"))) << highest;
  }
}

// The bisection ends as absent where a read of the file would fail: on a record past the end of
// the file or cut by it. Records 0 to 5 are kBasque: ama etxe etxea katu mendi zuhaitz.
TEST(DictionaryIndex, StepOntoAMissingOrCutRecordEndsTheLookup) {
  TemporaryFolder folder;
  const DirectionFiles whole = write_dictionary(folder, "whole", entries_of(kBasque));
  const struct {
    const char* what;
    std::size_t index_size;  // the index file cut to this many bytes
    int32_t highest;
    std::vector<std::string> found, absent;
  } cases[] = {
      // Steps: record 4, then 2 and 1 below it, 6 (past the end) above it.
      {"highest past the end", 6 * 68, 8, {"ama", "etxe", "etxea", "katu", "mendi"}, {"zuhaitz"}},
      // Steps: 3, 4, then 5, of which 30 bytes (the whole headword) are in the file.
      {"last record cut", 5 * 68 + 30, 5, {"ama", "katu", "mendi", "etxe"}, {"zuhaitz"}},
      // The first step lands on the cut record: nothing but record 0 is found.
      {"middle record cut", 3 * 68 + 30, 5, {"ama"}, {"etxe", "etxea", "katu", "zuhaitz"}},
      {"record 1 cut", 68 + 30, 1, {"ama"}, {"etxe"}},
      {"record 0 alone", 68, INT32_MAX, {"ama"}, {"etxe", "zuhaitz"}},
  };
  for (const auto& c : cases) {
    std::string index;
    {
      std::ifstream in(whole.index, std::ios::binary);
      index.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_LE(c.index_size, index.size()) << c.what;
    const DirectionFiles cut{whole.data, folder.write("cut.idx", index.substr(0, c.index_size))};
    Dictionary dictionary;
    ASSERT_TRUE(open(dictionary, cut, c.highest, cut, c.highest)) << c.what;
    for (const std::string& word : c.found) {
      EXPECT_EQ(look_up(dictionary, word, "1"), found(record_of(word))) << c.what << ": " << word;
    }
    for (const std::string& word : c.absent) {
      EXPECT_EQ(look_up(dictionary, word, "1"), kAbsent) << c.what << ": " << word;
    }
  }
}

TEST(DictionaryIndex, IndexBytesAreReadAsStored) {
  // The index is binary: a 0x1A, a CR LF pair or an LF in a headword or an offset is a byte
  // like any other.
  DictionaryFiles files;
  files.data = std::string(0x1A1A + 0x40, 'q');
  files.data.replace(0x1A, 3, "abc");
  files.data.replace(0x0A0D, 3, "def");
  files.data.replace(0x1A1A, 3, "ghi");
  const struct {
    std::string headword;
    int32_t start, end;
    std::string stored;
  } records[] = {
      {"\x01", 0, 1, "q"},
      {"\x1A", 0x1A, 0x1A + 3, "abc"},
      {"b\r\nc", 0x0A0D, 0x0A0D + 3, "def"},
      {"d\x1A\n", 0x1A1A, 0x1A1A + 3, "ghi"},
      {"e", 0, 0x1A, files.data.substr(0, 0x1A)},
  };
  for (const auto& r : records) {
    dictionary_writer::append_index_record(&files.index, r.headword, r.start, r.end);
  }
  TemporaryFolder folder;
  const DirectionFiles written = write_files(folder, "d", files);
  Dictionary dictionary;
  ASSERT_TRUE(open(dictionary, written, 4, written, 4));
  for (const auto& r : records) {
    EXPECT_EQ(look_up(dictionary, r.headword, "1"), found(dictionary_writer::scramble(r.stored)))
        << r.headword;
  }
}

TEST(DictionaryRecords, DataFileIsReadInTextMode) {
  // Ranges over line ends, an end-of-text byte and the end of the file, as they were stored
  // and as text mode delivers them: a CR LF pair is one LF, even when the range ends with its
  // CR; 0x1A and the end of the file end the stream.
  DictionaryFiles files;
  files.data =
      "\r\n\r\nab\r\ncd\x1A"
      "ef\r";
  const struct {
    int32_t start, end;
    std::optional<std::string> delivered;  // nothing: the word is absent
  } cases[] = {
      {0, 2, "\n\n"},  {1, 3, "\n\n"},         {4, 7, "ab\n"},        {6, 8, "\nc"},
      {7, 10, "\ncd"}, {8, 10, "cd"},          {8, 11, std::nullopt}, {11, 14, "ef\r"},
      {13, 14, "\r"},  {12, 15, std::nullopt},
  };
  std::vector<std::string> headwords;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    headwords.push_back("w" + std::to_string(10 + i));
    dictionary_writer::append_index_record(&files.index, headwords.back(), cases[i].start,
                                           cases[i].end);
  }
  TemporaryFolder folder;
  const DirectionFiles written = write_files(folder, "d", files);
  Dictionary dictionary;
  const auto highest = static_cast<int32_t>(std::size(cases) - 1);
  ASSERT_TRUE(open(dictionary, written, highest, written, highest));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Answer expected = kAbsent;
    if (cases[i].delivered) {
      std::string text = *cases[i].delivered;
      itzdic03::testua_argitu(text.data());
      expected = found(text);
    }
    EXPECT_EQ(look_up(dictionary, headwords[i], "1"), expected)
        << "range " << cases[i].start << " to " << cases[i].end;
  }
}

TEST(DictionaryRecords, DuplicateHeadwordReturnsTheRecordTheBisectionReachesFirst) {
  TemporaryFolder folder;
  const DirectionFiles files = write_dictionary(
      folder, "d", {{"ama", "a"}, {"katu", "first"}, {"katu", "second"}, {"katu", "third"}});
  Dictionary dictionary;
  ASSERT_TRUE(open(dictionary, files, 3, files, 3));
  EXPECT_EQ(look_up(dictionary, "katu", "1"), found("second"));  // mid = (1 + 3) / 2
}

TEST(DictionaryRecords, RecordsComeBackByteForByte) {
  // Every byte the scrambling carries, at every key position; a record whose stored form
  // ends with a CR (followed in the file by the writer's CR LF); and the two longest and
  // shortest records.
  std::string every_byte;
  for (int b = 1; b < 0xFF; ++b) {
    if (b != 0x0A && b != 0x1A) every_byte += std::string(17, static_cast<char>(b));
  }
  std::string stored_cr_at_end = "abc";
  stored_cr_at_end += static_cast<char>('\r' ^ itzdic03::kEntryScramblingKey[3]);
  const std::vector<SourceEntry> entries = {
      {"a", every_byte.substr(0, 4095)}, {"b", every_byte.substr(4095)},
      {"c", stored_cr_at_end},           {"d", ""},
      {"e", std::string(4095, 'x')},
  };
  TemporaryFolder folder;
  const DirectionFiles files = write_dictionary(folder, "d", entries);
  Dictionary dictionary;
  ASSERT_TRUE(open(dictionary, files, 4, files, 4));
  for (const SourceEntry& entry : entries) {
    EXPECT_EQ(look_up(dictionary, entry.headword, "1"), found(entry.record)) << entry.headword;
  }
}

// Index records whose range is no entry record, hand-made over a data file of 100 bytes.
TEST(DictionaryRecords, RangeThatIsNoEntryRecordMakesTheWordAbsent) {
  const struct {
    const char* what;
    int32_t start, end;
    bool found;
  } cases[] = {
      {"whole file", 0, 100, true},
      {"end before start", 50, 40, false},
      {"negative start", -10, 5, false},
      {"runs past the end of the file", 90, 101, false},
      {"starts past the end of the file", 200, 210, false},
      {"over 4095 bytes", 0, 4096, false},
      {"extreme offsets", INT32_MIN, INT32_MAX, false},
  };
  TemporaryFolder folder;
  for (const auto& c : cases) {
    DictionaryFiles files;
    files.data = std::string(100, 'q');
    dictionary_writer::append_index_record(&files.index, "ama", 0, 1);
    dictionary_writer::append_index_record(&files.index, "katu", c.start, c.end);
    const DirectionFiles written = write_files(folder, "d", files);
    Dictionary dictionary;
    ASSERT_TRUE(open(dictionary, written, 1, written, 1));
    EXPECT_EQ(look_up(dictionary, "katu", "1").result, c.found ? 1 : 0) << c.what;
  }
}

TEST(DictionaryRecords, EndOfTextByteInsideARangeMakesTheWordAbsent) {
  DictionaryFiles files;
  files.data =
      "abc\x1A"
      "def";
  dictionary_writer::append_index_record(&files.index, "ama", 0, 3);
  dictionary_writer::append_index_record(&files.index, "katu", 0, 7);
  TemporaryFolder folder;
  const DirectionFiles written = write_files(folder, "d", files);
  Dictionary dictionary;
  ASSERT_TRUE(open(dictionary, written, 1, written, 1));
  EXPECT_EQ(look_up(dictionary, "ama", "1").result, 1);
  EXPECT_EQ(look_up(dictionary, "katu", "1"), kAbsent);
}

TEST(DictionaryRecords, HeadwordFieldWithoutNulMatchesNoWord) {
  // Records 0 and 2 fill all 60 bytes of their headword field; the others still bisect right.
  const std::string full_a(60, 'a'), full_k(60, 'k');
  DictionaryFiles files;
  files.data = "xyz";
  for (const std::string& h : {full_a, std::string("b"), full_k, std::string("m")}) {
    dictionary_writer::append_index_record(&files.index, h, 0, 3);
  }
  TemporaryFolder folder;
  const DirectionFiles written = write_files(folder, "d", files);
  Dictionary dictionary;
  ASSERT_TRUE(open(dictionary, written, 3, written, 3));
  for (const std::string& word : {full_a, full_a.substr(0, 59), full_k, full_k.substr(0, 59)}) {
    EXPECT_EQ(look_up(dictionary, word, "1"), kAbsent) << word;
  }
  EXPECT_EQ(look_up(dictionary, "b", "1"), found(dictionary_writer::scramble("xyz")));
  EXPECT_EQ(look_up(dictionary, "m", "1"), found(dictionary_writer::scramble("xyz")));
}

TEST(DictionaryOpen, FailsAndStaysClosedWithoutFourReadableFiles) {
  TemporaryFolder folder;
  const DirectionFiles good = write_dictionary(folder, "good", entries_of({"ama"}));
  DictionaryFiles short_index_files{std::string(67, 'a'), "data"};
  const DirectionFiles short_index = write_files(folder, "short", short_index_files);
  const DirectionFiles missing{folder.path("none.dat"), folder.path("none.idx")};
  const struct {
    const char* what;
    DirectionFiles d1, d2;
  } cases[] = {
      {"missing data file 1", {missing.data, good.index}, good},
      {"missing data file 2", good, {missing.data, good.index}},
      {"missing index file 1", {good.data, missing.index}, good},
      {"missing index file 2", good, {good.data, missing.index}},
      {"index file 1 shorter than a record", short_index, good},
      {"index file 2 shorter than a record", good, short_index},
  };
  for (const auto& c : cases) {
    Dictionary dictionary;
    EXPECT_FALSE(open(dictionary, c.d1, 0, c.d2, 0)) << c.what;
    EXPECT_FALSE(dictionary.is_open()) << c.what;
    EXPECT_EQ(look_up(dictionary, "ama", "1"), kAbsent) << c.what;
  }
  Dictionary dictionary;
  EXPECT_FALSE(
      dictionary.open(nullptr, good.index.c_str(), 0, good.data.c_str(), good.index.c_str(), 0));
}

TEST(DictionaryOpen, PathsMayUseBackslashes) {
  TemporaryFolder folder;
  DirectionFiles files = write_dictionary(folder, "d", entries_of({"ama"}));
  for (std::string* path : {&files.data, &files.index}) {
    for (char& c : *path) c = (c == '/') ? '\\' : c;
  }
  Dictionary dictionary;
  ASSERT_TRUE(open(dictionary, files, 0, files, 0));
  EXPECT_EQ(look_up(dictionary, "ama", "1"), found(record_of("ama")));
}

TEST(DictionaryOpen, OpeningAgainReplacesTheOpenFileSet) {
  TemporaryFolder folder;
  const DirectionFiles first = write_dictionary(folder, "first", entries_of({"ama", "etxe"}));
  const DirectionFiles second = write_dictionary(folder, "second", entries_of({"ama", "katu"}));
  Dictionary dictionary;
  ASSERT_TRUE(open(dictionary, first, 1, first, 1));
  ASSERT_TRUE(open(dictionary, second, 1, second, 1));
  EXPECT_EQ(look_up(dictionary, "katu", "1"), found(record_of("katu")));
  EXPECT_EQ(look_up(dictionary, "etxe", "1"), kAbsent);
  // A failed open leaves the dictionary closed, not with the previous files.
  EXPECT_FALSE(open(dictionary, {folder.path("none"), first.index}, 1, first, 1));
  EXPECT_EQ(look_up(dictionary, "ama", "1"), kAbsent);
  dictionary.close();
  dictionary.close();
  EXPECT_FALSE(dictionary.is_open());
}

TEST(DictionaryCost, OpeningReadsTheIndexOnceAndALookupReadsItNever) {
  // A dictionary of the add-in's size: 20,731 records, highest record number 20730.
  std::vector<std::string> headwords;
  for (int i = 0; i < 20731; ++i) headwords.push_back("h" + std::to_string(100000 + i));
  TemporaryFolder folder;
  const DirectionFiles files = write_dictionary(folder, "big", entries_of(headwords));
  itzdic03_testing::StreamCounts counts;
  Dictionary dictionary;
  ASSERT_TRUE(dictionary.adopt(
      {std::fopen(files.data.c_str(), "rb"), open_counting_stream(files.index, &counts), 20730},
      {std::fopen(files.data.c_str(), "rb"), std::fopen(files.index.c_str(), "rb"), 20730}));
  EXPECT_EQ(counts.bytes_read, 68 * 20731);
  for (std::size_t i = 0; i < headwords.size(); i += 97) {
    for (const std::string& word : {headwords[i], headwords[i] + "x"}) {
      counts = {};
      const Answer answer = look_up(dictionary, word, "1");
      EXPECT_EQ(answer, word == headwords[i] ? found(record_of(word)) : kAbsent) << word;
      EXPECT_EQ(counts.bytes_read, 0) << word;
      EXPECT_EQ(counts.positionings, 0) << word;
    }
  }
}

}  // namespace
