// Reading a data file as the original platform's text mode delivers it: a CR byte followed by
// an LF byte comes as one LF, and a byte 0x1A ends the stream. The stream itself is opened in
// binary, so positioning stays by byte offset into the file as stored.
#ifndef ZZ_INDEX_LIBRARY_TEXT_MODE_READER_H_
#define ZZ_INDEX_LIBRARY_TEXT_MODE_READER_H_

#include <cstddef>
#include <cstdio>

namespace itzdic03 {

// Returns the next character of `stream` as text mode delivers it, or EOF at the end of the
// file or at a byte 0x1A.
int text_mode_getc(std::FILE* stream);

// Reads `count` characters of `stream` into `out`, one at a time. Returns false when the
// stream ends before `count` characters; `out` then holds what was read.
bool text_mode_read(std::FILE* stream, char* out, std::size_t count);

}  // namespace itzdic03

#endif  // ZZ_INDEX_LIBRARY_TEXT_MODE_READER_H_
