// The windows' pictures, drawn here on a pixel canvas: the coloured lines of the two lookup
// directions, the direction pictures that name a direction in Basque or in Spanish, the arrows
// of the four move buttons, the dictionary's logo and the windows' icons.
#ifndef ZZ_ADDIN_WINDOWS_PICTURES_H_
#define ZZ_ADDIN_WINDOWS_PICTURES_H_

#include <utility>
#include <vector>

#include "platform/forms/picture.h"
#include "platform/text/text.h"

namespace addin {

// The colours of the two directions: green for Basque to Spanish, fuchsia for Spanish to
// Basque (web colours #RRGGBB).
inline constexpr uint32_t kGreenLine = 0x339999;
inline constexpr uint32_t kFuchsiaLine = 0x990066;

// The ten pictures of the dictionary window's image list, in its order, each with its key:
// "marraberdea1" and "marrafucsia1" (451×1), "marraberdea2" and "marrafucsia2" (461×1),
// "euskaragaztelania", "gaztelaniaeuskara", "vascocastellano", "castellanovasco" (121×15, the
// direction's words in its colour), "ikonotxikia" (16×15) and "informazioa" (15×15).
std::vector<std::pair<platform::Text, platform::forms::StdPicture>> dictionary_pictures();

// The arrows of the move buttons: the sentence arrows 29×29, the word arrows 20×29.
platform::forms::StdPicture previous_sentence_arrow();
platform::forms::StdPicture previous_word_arrow();
platform::forms::StdPicture next_word_arrow();
platform::forms::StdPicture next_sentence_arrow();

// The dictionary's logo, 131×23: "TROBISK" and "ZA/NO" in the colours of the directions.
platform::forms::StdPicture logo_picture();
// The windows' icon, 32×32.
platform::forms::StdPicture window_icon();

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_PICTURES_H_
