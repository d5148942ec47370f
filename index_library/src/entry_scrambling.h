// The fixed-key XOR routine of the entry records. It is its own inverse on every text that
// holds none of the bytes 0x00, 0x0A, 0x1A and 0xFF: applied to such a plain text it yields
// the scrambled form, and applied to the scrambled form it yields the plain text again.
#ifndef ZZ_INDEX_LIBRARY_ENTRY_SCRAMBLING_H_
#define ZZ_INDEX_LIBRARY_ENTRY_SCRAMBLING_H_

namespace itzdic03 {

// Scrambles or unscrambles the NUL-terminated `text` in place. The key position restarts at 0
// with every text. A byte 0xAC stays; any other byte b becomes b XOR key[i mod 10] unless that
// would give 0xAC, 0xFF, 0x1A, 0x00 or 0x0A, in which case it stays b. The length is kept.
void testua_argitu(char* text);

}  // namespace itzdic03

#endif  // ZZ_INDEX_LIBRARY_ENTRY_SCRAMBLING_H_
