// Tests of the header of a network file and its checks.
#include "lemmatizer_library/reader/header_reader.h"

#include <gtest/gtest.h>

#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/reader/tests/reader_testing.h"
#include "tools/network_writer/byte_encoding.h"

namespace fst {
namespace {

using testing::Bytes;
using testing::fatal_line;
using testing::LoadedFile;

// The fields of a header, written as they stand, however wrong.
struct RawHeader {
  // Defaults form a header the reader accepts: the fixed fields take 20 bytes, and the four bytes
  // of texts bring header_length to 24. file_length is far above the bytes actually written and
  // still passes.
  std::uint32_t file_length = 1000;
  std::uint8_t file_type = 8;
  std::uint8_t version = 1;
  std::uint8_t copyright_location = 0;
  std::uint32_t date = 0;
  std::uint16_t header_length = 24;
  std::uint32_t network_count = 0;
  std::uint32_t reserved = 0;
  std::string texts = std::string("ab\0\0", 4);

  // Writes the fields in file order, with network_count in three bytes, so the fixed part is
  // 4+1+1+1+4+2+3+4 = 20 bytes before the texts.
  Bytes bytes() const {
    Bytes out;
    network_writer::put_int32(out, file_length);
    out.insert(out.end(), {file_type, version, copyright_location});
    network_writer::put_int32(out, date);
    network_writer::put_int16(out, header_length);
    network_writer::put_int24(out, network_count);
    network_writer::put_int32(out, reserved);
    out.insert(out.end(), texts.begin(), texts.end());
    return out;
  }
};

TEST(HeaderReaderTest, WithoutCopyrightTheDateTextRunsToTheHeaderLength) {
  RawHeader header;
  header.texts = std::string("May 1\0\0\0", 8);
  header.header_length = 28;
  LoadedFile loaded(header.bytes());
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(loaded.networks()->count, 0);
  const HEADER& record = network_file_header();
  EXPECT_STREQ(record.date_text.text(), "May 1");
  EXPECT_STREQ(record.copyright_text.text(), "");
  EXPECT_EQ(record.header_length, 28);
}

TEST(HeaderReaderTest, TheCopyrightTextStartsAtItsLocation) {
  RawHeader header;
  header.copyright_location = 22;
  header.texts = std::string("d\0(c) Us", 8);
  header.header_length = 28;
  LoadedFile loaded(header.bytes());
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_STREQ(network_file_header().date_text.text(), "d");
  EXPECT_STREQ(network_file_header().copyright_text.text(), "(c) Us");
}

TEST(HeaderReaderTest, OtherFileTypesAndVersionsAreKept) {
  RawHeader header;
  header.file_type = 42;
  header.version = 7;
  LoadedFile loaded(header.bytes());
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(network_file_header().file_type, 42);
  EXPECT_EQ(network_file_header().version, 7);
}

TEST(HeaderReaderTest, AStoredDateOfZeroIsFebruary2036AndAccepted) {
  RawHeader header;
  LoadedFile loaded(header.bytes());
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(network_file_header().date, 2085978496);
}

TEST(HeaderReaderTest, TheEarliestDateIsRefusedWithBothDateLines) {
  INIT_GLOBALS();
  std::time_t earliest = earliest_network_date();
  RawHeader header;
  // The stored date is the Unix time plus 2208988800 seconds, so this stores exactly the earliest
  // accepted date.
  header.date = static_cast<std::uint32_t>(earliest + 2208988800LL);
  std::tm local{};
  localtime_r(&earliest, &local);
  // Both lines print the same date, since the stored date equals the earliest one; GMT_DATE
  // formats it from its local broken-down time.
  std::string shown = GMT_DATE(local);
  LoadedFile loaded(header.bytes());
  EXPECT_TRUE(loaded.failed());
  EXPECT_EQ(loaded.errors(), "             File date is: " + shown + "\n" +
                                 "Earliest possible date is: " + shown + "\n" +
                                 fatal_line("Bad file date", "GET_HEADER", -1));
  EXPECT_NE(shown.find("March 01, 1990 00:00:00 GMT"), std::string::npos);

  header.date += 1;  // a second later is accepted
  EXPECT_FALSE(LoadedFile(header.bytes()).failed());
}

TEST(HeaderReaderTest, EveryBadFieldIsFatalWithItsMessage) {
  struct Case {
    const char* what;
    RawHeader header;
    std::string line;
  };
  auto with = [](auto change) {
    RawHeader header;
    change(header);
    return header;
  };
  const Case cases[] = {
      {"file length 0", with([](RawHeader& h) { h.file_length = 0; }),
       fatal_line("Bad file length", "GET_HEADER", 0)},
      {"header longer than the file", with([](RawHeader& h) { h.file_length = 23; }),
       fatal_line("Bad header length", "GET_HEADER", 24)},
      {"header shorter than 20", with([](RawHeader& h) { h.header_length = 19; }),
       fatal_line("Bad header length", "GET_HEADER", 19)},
      {"copyright beyond the header", with([](RawHeader& h) { h.copyright_location = 25; }),
       fatal_line("Bad header length", "GET_HEADER", 24)},
      {"copyright location 20", with([](RawHeader& h) { h.copyright_location = 20; }),
       fatal_line("Bad copyright location", "GET_HEADER", 20)},
      {"copyright location 1", with([](RawHeader& h) { h.copyright_location = 1; }),
       fatal_line("Bad copyright location", "GET_HEADER", 1)},
      {"reserved bytes", with([](RawHeader& h) { h.reserved = 7; }),
       fatal_line("Reserved header bytes not zeros", "GET_HEADER", 7)},
      {"texts cut short", with([](RawHeader& h) { h.texts = "ab"; }), "Unexpected end-of-file\n"},
  };
  for (const Case& c : cases) {
    // Texts of "ab" with header_length 24 leave the stream two bytes short, so the read ends with
    // the end-of-file line instead of a GET_HEADER message.
    LoadedFile loaded(c.header.bytes());
    EXPECT_TRUE(loaded.failed()) << c.what;
    EXPECT_EQ(loaded.errors(), c.line) << c.what;
  }
}

TEST(HeaderReaderTest, LongTextsGrowTheirBuffers) {
  RawHeader header;
  header.texts = std::string(300, 'x');
  // 300 bytes of text make header_length 320. The date text has no zero byte, so it runs to the
  // header length and must grow past any small buffer.
  header.header_length = 320;
  LoadedFile loaded(header.bytes());
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(std::string(network_file_header().date_text.text()), std::string(300, 'x'));
}

}  // namespace
}  // namespace fst
