// A counting stream built on the C library's custom streams.
#include "index_library/tests/counting_stream.h"

#include <sys/types.h>

namespace itzdic03_testing {
namespace {

struct Cookie {
  std::FILE* file;
  StreamCounts* counts;
};

// Counts only the bytes the file actually gave, so a short read at the end of the file adds fewer
// than `size`.
ssize_t cookie_read(void* c, char* buffer, size_t size) {
  auto* cookie = static_cast<Cookie*>(c);
  const size_t n = std::fread(buffer, 1, size, cookie->file);
  cookie->counts->bytes_read += static_cast<int64_t>(n);
  return static_cast<ssize_t>(n);
}

// Counts every positioning, failed ones too; on success it hands the new absolute position back
// through *offset, as the custom stream interface expects.
int cookie_seek(void* c, off64_t* offset, int whence) {
  auto* cookie = static_cast<Cookie*>(c);
  ++cookie->counts->positionings;
  if (fseeko(cookie->file, *offset, whence) != 0) return -1;
  *offset = ftello(cookie->file);
  return 0;
}

// Closes the file and frees the cookie; the counts belong to the caller and stay.
int cookie_close(void* c) {
  auto* cookie = static_cast<Cookie*>(c);
  const int result = std::fclose(cookie->file);
  delete cookie;
  return result;
}

}  // namespace

std::FILE* open_counting_stream(const std::string& path, StreamCounts* counts) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  // No write function is given, so the stream can only be read.
  auto* cookie = new Cookie{file, counts};
  std::FILE* stream = fopencookie(
      cookie, "rb", cookie_io_functions_t{cookie_read, nullptr, cookie_seek, cookie_close});
  // cookie_close also closes the file and frees the cookie when fopencookie fails.
  if (stream == nullptr) {
    cookie_close(cookie);
    return nullptr;
  }
  // Without a buffer, each read and positioning by the caller reaches cookie_read and cookie_seek,
  // and nothing is read ahead.
  std::setvbuf(stream, nullptr, _IONBF, 0);
  return stream;
}

}  // namespace itzdic03_testing
