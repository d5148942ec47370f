// Encoding and decoding of the 68-byte index records.
#include "index_library/src/index_record.h"

#include <algorithm>
#include <cstring>

namespace itzdic03 {
namespace {

// The headword field fills bytes 0 to 59, so the start offset follows at 60 and the end offset at
// 64; the assert ties the end of the last field to the 68-byte record size.
constexpr std::size_t kStartOffsetAt = 60;
constexpr std::size_t kEndOffsetAt = 64;
static_assert(kEndOffsetAt + 4 == kIndexRecordSize);

// Puts the bytes together least significant first, in an unsigned value, before turning it signed:
// bytes "10 27 00 00" give 10000, and "FF FF FF FF" give -1.
int32_t decode_int32_le(const unsigned char* p) {
  const uint32_t u =
      uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  return static_cast<int32_t>(u);
}

// Writes the bits of `value` least significant byte first, the inverse of decode_int32_le, so -1
// is stored as FF FF FF FF.
void encode_int32_le(int32_t value, unsigned char* p) {
  const auto u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

}  // namespace

std::string_view IndexRecord::headword() const {
  return stored_headword(reinterpret_cast<const unsigned char*>(headword_field.data()));
}

// The view points into `bytes` and is valid only while they are.
std::string_view stored_headword(const unsigned char* bytes) {
  const void* nul = std::memchr(bytes, '\0', kHeadwordFieldSize);
  const std::size_t length =
      nul == nullptr ? kHeadwordFieldSize : static_cast<const unsigned char*>(nul) - bytes;
  return std::string_view(reinterpret_cast<const char*>(bytes), length);
}

IndexRecord decode_index_record(const unsigned char* bytes) {
  IndexRecord record;
  // Copies the whole field, including the bytes after the NUL, so encode_index_record writes the
  // same 60 bytes back.
  std::memcpy(record.headword_field.data(), bytes, kHeadwordFieldSize);
  record.start = decode_int32_le(bytes + kStartOffsetAt);
  record.end = decode_int32_le(bytes + kEndOffsetAt);
  return record;
}

void encode_index_record(const IndexRecord& record, unsigned char* bytes) {
  std::memcpy(bytes, record.headword_field.data(), kHeadwordFieldSize);
  encode_int32_le(record.start, bytes + kStartOffsetAt);
  encode_int32_le(record.end, bytes + kEndOffsetAt);
}

// memcmp compares the bytes as unsigned values over the common length; on a tie the shorter text
// sorts first: "etx" against "etxe" gives -1, and "etxea" against "etxe" gives 1.
int compare_headwords(std::string_view a, std::string_view b) {
  const std::size_t common_length = std::min(a.size(), b.size());
  // With an empty side, memcmp is not called at all, and the empty word sorts before every
  // nonempty headword.
  if (common_length > 0) {
    const int common = std::memcmp(a.data(), b.data(), common_length);
    if (common != 0) return common;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace itzdic03
