// Reading a data file as the original platform's text mode delivers it: a CR byte followed by
// an LF byte comes as one LF, and a byte 0x1A ends the stream. The bytes are read as stored,
// so positions stay byte offsets into the file as stored; the text mode is applied to them here.
#ifndef ZZ_INDEX_LIBRARY_TEXT_MODE_READER_H_
#define ZZ_INDEX_LIBRARY_TEXT_MODE_READER_H_

#include <cstddef>

namespace itzdic03 {

// The most stored bytes that `count` characters of text mode can take: each takes one byte,
// or two for a CR LF pair. A CR among them is told from a CR LF pair within these bytes too.
constexpr std::size_t text_mode_stored_size(std::size_t count) { return 2 * count; }

// Delivers into `out` the first `count` characters that text mode reads from the `size` bytes
// at `stored`, taken from a file at some position. Requires `stored` to hold
// text_mode_stored_size(count) bytes, or all the bytes from that position to the end of the
// file when it holds fewer. Returns false when the file ends or a byte 0x1A comes before
// `count` characters; `out` then holds those that came.
bool text_mode_read(const unsigned char* stored, std::size_t size, char* out, std::size_t count);

}  // namespace itzdic03

#endif  // ZZ_INDEX_LIBRARY_TEXT_MODE_READER_H_
