// Reads and checks the header of a network file.
#include "lemmatizer_library/reader/header_reader.h"

#include <algorithm>
#include <new>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/reader/network_format.h"

namespace fst {

namespace {

// The fixed part of the header is 20 bytes, so the texts' combined length is the header length
// minus this.
constexpr int kFixedHeaderBytes = static_cast<int>(network_format::kHeaderFixedBytes);
constexpr std::size_t kFirstTextCapacity = 255;
// Added modulo 2^32, turns a stored date into calendar time.
constexpr auto kStoredDateToCalendar =
    static_cast<std::uint32_t>(-network_format::kSecondsFrom1900To1970);

void fatal_header(const char* message, int number) { report_fatal(message, "GET_HEADER", number); }

std::tm local_time(std::time_t time) {
  std::tm broken_down{};
  localtime_r(&time, &broken_down);
  return broken_down;
}

// A date is bad when it is neither later than now nor later than the earliest possible date.
void check_date(std::int32_t date) {
  std::time_t when = date;
  std::time_t earliest = earliest_network_date();
  // A date passes as soon as either comparison holds, so only a date not later than both values
  // reaches the two lines and the fatal error.
  if (when > std::time(nullptr) || when > earliest) return;
  io_print(stderr, "             File date is: %s\n", GMT_DATE(local_time(when)));
  io_print(stderr, "Earliest possible date is: %s\n", GMT_DATE(local_time(earliest)));
  fatal_header("Bad file date", -1);
}

void read_text(NetworkStream& stream, HeaderText& text, int length) {
  adjust_string_buffer(text, static_cast<std::size_t>(length));
  std::size_t got =
      std::fread(text.buffer.data(), 1, static_cast<std::size_t>(length), stream.file);
  // The buffer holds length + 1 bytes and got is at most length, so this index is in range, and
  // even a short read leaves text() a terminated string.
  text.buffer[got] = 0;
  if (got < static_cast<std::size_t>(length)) {
    io_print(stderr, "Unexpected end-of-file\n");
    abandon_operation("Unexpected end-of-file", "GET_HEADER", 0);
  }
  stream.counter += static_cast<std::uint32_t>(length);
}

}  // namespace

HEADER& network_file_header() {
  static HEADER header;
  return header;
}

void adjust_string_buffer(HeaderText& text, std::size_t length) {
  // Example: an empty buffer asked for 10 bytes gets 255; later 300 gives 301, then 100 keeps 301,
  // since the buffer never shrinks.
  std::size_t needed = text.buffer.empty() ? std::max(kFirstTextCapacity, length + 1) : length + 1;
  if (text.buffer.size() >= needed) return;
  try {
    text.buffer.resize(needed);
  } catch (const std::bad_alloc&) {
    report_out_of_memory("adjust_string_buffer");
  }
}

const char* GMT_DATE(const std::tm& time) {
  static char buffer[256];
  // strftime returns 0 when the text does not fit, and the buffer's contents are then not usable,
  // so the empty string is returned instead.
  if (std::strftime(buffer, sizeof buffer, "%B %d, %Y %H:%M:%S GMT", &time) == 0) buffer[0] = 0;
  return buffer;
}

HEADER& GET_HEADER(NetworkStream& stream, HEADER& record) {
  stream.counter = 0;
  record.file_length = GET_INT32(stream);
  if (record.file_length == 0) fatal_header("Bad file length", 0);
  record.file_type = GET_BYTE(stream);
  record.version = GET_BYTE(stream);
  record.copyright_location = GET_BYTE(stream);

  // The unsigned sum wraps modulo 2^32 before the cast, turning a 1900-based date into a
  // 1970-based one.
  record.date = static_cast<std::int32_t>(GET_INT32(stream) + kStoredDateToCalendar);
  check_date(record.date);

  record.header_length = static_cast<int>(GET_INT16(stream));
  if (static_cast<std::uint32_t>(record.header_length) > record.file_length ||
      record.copyright_location > record.header_length ||
      record.header_length < kFixedHeaderBytes) {
    fatal_header("Bad header length", record.header_length);
  }

  record.network_count = static_cast<std::int32_t>(GET_INT24(stream));
  record.reserved = GET_INT32(stream);
  if (record.reserved != 0)
    fatal_header("Reserved header bytes not zeros", static_cast<int>(record.reserved));

  int copyright_length = 0;
  if (record.copyright_location != 0) {
    // A location of 20 or less would make the date text's length, location minus 20, zero or
    // negative; even 20 is refused.
    if (record.copyright_location <= kFixedHeaderBytes) {
      fatal_header("Bad copyright location", record.copyright_location);
    }
    copyright_length = record.header_length - record.copyright_location;
  }
  read_text(stream, record.date_text, record.header_length - kFixedHeaderBytes - copyright_length);
  read_text(stream, record.copyright_text, copyright_length);
  return record;
}

}  // namespace fst
