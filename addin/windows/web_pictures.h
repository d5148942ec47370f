// The web window's pictures, drawn here on a pixel canvas: the eight toolbar pictures (24×24)
// in colour and, for disabled buttons, in grey; and the busy animation's nineteen pictures
// (40×39): a ring of eighteen dots round a globe, one picture for each dot lit, and a last
// picture with no dot lit, which is also the animation's picture at rest.
#ifndef ZZ_ADDIN_WINDOWS_WEB_PICTURES_H_
#define ZZ_ADDIN_WINDOWS_WEB_PICTURES_H_

#include <utility>
#include <vector>

#include "platform/forms/picture.h"
#include "platform/text/text.h"

namespace addin {

// The toolbar's pictures in the order of its buttons, each with its key: "atzera", "aurrera",
// "etxera", "hiztegia", "gelditu", "freskatu", "gorde", "inprimatu".
std::vector<std::pair<platform::Text, platform::forms::StdPicture>> toolbar_pictures();
// The same pictures in grey, for the disabled buttons.
std::vector<std::pair<platform::Text, platform::forms::StdPicture>> disabled_toolbar_pictures();

// The busy animation's nineteen pictures, keyed "nabigatzen1" to "nabigatzen19": picture n
// (1 to 18) lights dot n of the ring, picture 19 lights none.
std::vector<std::pair<platform::Text, platform::forms::StdPicture>> animation_pictures();

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_WEB_PICTURES_H_
