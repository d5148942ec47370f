// Writes the header and the network records of a network file.
#include "tools/network_writer/network_file_writer.h"

#include <algorithm>
#include <ctime>
#include <string_view>

#include "platform/output_files/output_file.h"
#include "tools/network_writer/compacted_block.h"
#include "tools/network_writer/object_writer.h"
#include "tools/network_writer/standard_arcs.h"
#include "tools/network_writer/transition_table_writer.h"

namespace network_writer {
namespace {

constexpr size_t kFixedHeaderSize = 20;
constexpr size_t kLongestCopyrightLocation = 0xFF;  // the copyright location is one byte
constexpr size_t kLongestHeader = 0xFFFF;           // the header length is two bytes
// The seconds from 1 January 1900 to 1 January 1970, which header_date adds.
constexpr int64_t kSecondsFrom1900To1970 = 2208988800;

// Pads the text to an even length with one 0 byte: "abc" becomes 4 bytes, while "ab" stays 2.
Bytes padded_text(const std::string& text) {
  Bytes bytes(text.begin(), text.end());
  if (bytes.size() % 2 == 1) bytes.push_back(0);
  return bytes;
}

// The byte count n counts itself: n = body + number_length(n).
int64_t self_counting_length(int64_t body) {
  // Tries widths from 1 upward and returns the first total whose own encoding takes exactly that
  // width. Adding the width can push the total into a longer encoding, and the next width covers
  // that case.
  for (int64_t width = 1;; ++width) {
    if (number_length(body + width) == static_cast<size_t>(width)) return body + width;
  }
}

uint32_t stored_flags(const Network& network) {
  // The three computed bits are cleared from the description's flags, then set again only from the
  // start state, `compacted` and `table`.
  uint32_t flags =
      network.flags & ~(stored_flag::kStartFinal | stored_flag::kCompacted | stored_flag::kTabular);
  if (network.states.front().final) flags |= stored_flag::kStartFinal;
  if (network.compacted) flags |= stored_flag::kCompacted;
  if (network.table) flags |= stored_flag::kTabular;
  return flags;
}

void write_arcs(Bytes& out, const Network& network) {
  if (!network.compacted) {
    write_standard_arcs(out, network);
    return;
  }
  const ArcBlock block = encode_arc_block(network, *network.compacted);
  const RecordOverrides& overrides = network.overrides;
  // An override replaces only the stated value; the block bytes written after it stay as encoded.
  put_number(out, overrides.block_start.value_or(block.start_offset));
  put_number(out, overrides.block_length.value_or(static_cast<int64_t>(block.bytes.size())));
  out.insert(out.end(), block.bytes.begin(), block.bytes.end());
}

}  // namespace

Bytes header_bytes(const Header& header, uint32_t file_length, uint32_t network_count) {
  Bytes date_text = padded_text(header.date_text);
  const Bytes copyright = padded_text(header.copyright);
  // Two zero bytes is the size padded_text gives a one-byte date text.
  if (!copyright.empty() && date_text.empty()) date_text.assign(2, 0);
  const size_t copyright_location = copyright.empty() ? 0 : kFixedHeaderSize + date_text.size();
  const size_t header_length = kFixedHeaderSize + date_text.size() + copyright.size();
  if (copyright_location > kLongestCopyrightLocation) {
    throw WriteError("a date text of " + std::to_string(date_text.size()) +
                     " bytes before a copyright, and at most " +
                     std::to_string(kLongestCopyrightLocation - kFixedHeaderSize) + " fit");
  }
  if (header_length > kLongestHeader) {
    throw WriteError("header texts of " + std::to_string(header_length - kFixedHeaderSize) +
                     " bytes, and a header holds at most " +
                     std::to_string(kLongestHeader - kFixedHeaderSize));
  }
  // The network count is written in three bytes.
  if (network_count > 0xFFFFFF) {
    throw WriteError(std::to_string(network_count) + " networks, and a file holds at most " +
                     std::to_string(0xFFFFFF));
  }

  Bytes out;
  // This field order makes up the 20 bytes of kFixedHeaderSize.
  put_int32(out, file_length);
  out.push_back(header.file_type);
  out.push_back(header.version);
  out.push_back(static_cast<uint8_t>(copyright_location));
  put_int32(out, header.date);
  put_int16(out, static_cast<uint32_t>(header_length));
  put_int24(out, network_count);
  put_int32(out, 0);
  out.insert(out.end(), date_text.begin(), date_text.end());
  out.insert(out.end(), copyright.begin(), copyright.end());
  return out;
}

size_t longest_copyright(const std::string& date_text) {
  const size_t date_bytes = std::max<size_t>(padded_text(date_text).size(), 2);
  // The copyright is padded to an even length, so an odd length must leave room for its pad.
  return (kLongestHeader - kFixedHeaderSize - date_bytes) & ~size_t{1};
}

Bytes network_record(const Network& network) {
  if (network.states.empty()) throw WriteError("a network needs a start state");
  const RecordOverrides& overrides = network.overrides;
  Bytes out;
  const int64_t state_count =
      overrides.state_count.value_or(static_cast<int64_t>(network.states.size()));
  put_number(out, state_count);
  // A state count below 1 ends the record at once, with no arcs, flags or byte count.
  if (state_count < 1) return out;
  put_number(out, overrides.arc_count.value_or(arc_count(network)));
  put_number(out, stored_flags(network));
  write_properties(out, network.properties);
  write_alphabet(out, network.alphabet);
  write_arcs(out, network);
  // The byte count covers everything from the state count up to and including itself. The
  // override's delta is added after the count is solved, shifting it away from the bytes. A
  // transition table follows the count and is not included in it.
  put_number(out,
             self_counting_length(static_cast<int64_t>(out.size())) + overrides.byte_count_delta);
  if (network.table) write_transition_table(out, *network.table);
  return out;
}

Bytes write_network_file(const NetworkFile& file) {
  Bytes records;
  for (const Network& network : file.networks) {
    const Bytes record = network_record(network);
    records.insert(records.end(), record.begin(), record.end());
  }
  const uint32_t count = static_cast<uint32_t>(file.networks.size());
  // The file length is a fixed four-byte field, so the header's size does not depend on it. A
  // first build with length 0 measures the header, and the second build writes the real length.
  const size_t header_length = header_bytes(file.header, 0, count).size();
  const uint64_t file_length = header_length + records.size();
  if (file_length > UINT32_MAX) throw WriteError("network file too large");
  Bytes out = header_bytes(file.header, static_cast<uint32_t>(file_length), count);
  out.insert(out.end(), records.begin(), records.end());
  return out;
}

uint32_t header_date(int64_t unix_seconds) {
  // The uint32_t cast keeps the value modulo 2^32. Unix time 0 gives 2208988800, and unix time
  // 2085978496 wraps to 0.
  return static_cast<uint32_t>(static_cast<uint64_t>(unix_seconds + kSecondsFrom1900To1970));
}

std::string gmt_date_text(int64_t unix_seconds) {
  const std::time_t time = static_cast<std::time_t>(unix_seconds);
  std::tm broken_down{};
  gmtime_r(&time, &broken_down);
  char text[256];
  // strftime returns 0 when the text does not fit, which gives an empty string.
  const size_t length = std::strftime(text, sizeof text, "%B %d, %Y %H:%M:%S GMT", &broken_down);
  return std::string(text, length);
}

void save_file(const std::string& path, const Bytes& bytes) {
  try {
    // OutputFileError is turned into WriteError so that callers catch a single error type.
    platform::write_output_file(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const platform::OutputFileError& error) {
    throw WriteError(error.what());
  }
}

}  // namespace network_writer
