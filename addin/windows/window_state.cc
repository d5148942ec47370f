// The dictionary window's module-level state.
#include "addin/windows/window_state.h"

namespace addin {

int16_t InterfazekoHizkuntza = kBasqueInterface;
int16_t UnekoKarpeta = kSentenceTab;

}  // namespace addin
