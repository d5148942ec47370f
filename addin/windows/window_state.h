// Module-level state of the dictionary window, alive while the add-in library is loaded: its
// interface language and its tab, both kept while the window is closed and opened again.
#ifndef ZZ_ADDIN_WINDOWS_WINDOW_STATE_H_
#define ZZ_ADDIN_WINDOWS_WINDOW_STATE_H_

#include <cstdint>

namespace addin {

// Interface languages of the dictionary window.
inline constexpr int16_t kBasqueInterface = 0;
inline constexpr int16_t kSpanishInterface = 1;
// Tabs of the dictionary window.
inline constexpr int16_t kSentenceTab = 0;
inline constexpr int16_t kConsultTab = 1;

// The dictionary window's interface language: 0 Basque, 1 Spanish; 0 when the library is
// loaded, written only by the window's language button.
extern int16_t InterfazekoHizkuntza;
// The dictionary window's tab: 0 sentence analysis, 1 consult.
extern int16_t UnekoKarpeta;

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_WINDOW_STATE_H_
