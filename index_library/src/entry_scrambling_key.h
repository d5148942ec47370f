// The fixed key with which the entry records of both data files are scrambled. The library
// unscrambles with it and the dictionary writer scrambles with it, so it is defined only here.
#ifndef ZZ_INDEX_LIBRARY_ENTRY_SCRAMBLING_KEY_H_
#define ZZ_INDEX_LIBRARY_ENTRY_SCRAMBLING_KEY_H_

#include <cstddef>

namespace itzdic03 {

inline constexpr char kEntryScramblingKey[] = "Trb7ZaNo03";
inline constexpr std::size_t kEntryScramblingKeyLength = sizeof(kEntryScramblingKey) - 1;
static_assert(kEntryScramblingKeyLength == 10);

}  // namespace itzdic03

#endif  // ZZ_INDEX_LIBRARY_ENTRY_SCRAMBLING_KEY_H_
