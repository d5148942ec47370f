// The About window's design-time state.
#include "addin/windows/about_window.h"

#include "addin/windows/pictures.h"

namespace addin {
namespace {

using platform::Text;
using namespace platform::forms;

// The regular face is set as the window font for the body lines, and the larger bold face is given
// only to the title line.
const Font kTahoma = {.name = u"Tahoma", .size = 8.25, .bold = false};
const Font kTahomaBold = {.name = u"Tahoma", .size = 9.75, .bold = true};

}  // namespace

void frmBuruz::design() {
  SetCaption(u"Trobisk ZA/NO Hiztegiari buruz");
  SetClientSize(5400, 3600);
  SetIcon(window_icon());
  SetStartCentred(true);
  SetFont(kTahoma);

  add(imgTrobisk, {240, 240, 1965, 345}).SetPicture(logo_picture());
  // Adds the label at `place`, then sets its font and then its caption, so each label carries its
  // own font rather than inheriting the window's; `caption` is moved in.
  const auto line = [&](Ref<Label>& ref, const Place& place, const platform::forms::Font& font,
                        Text caption) {
    auto& label = add(ref, place);
    label.SetFont(font);
    label.SetCaption(std::move(caption));
  };
  line(lblJabegoNagusia, {240, 780, 4920, 255}, kTahomaBold, u"Trobisk ZA/NO Hiztegia © Durni");
  line(Label1, {240, 1140, 4920, 435}, kTahoma,
       u"Euskara–gaztelania eta gaztelania–euskara hiztegia testu-prozesadorearen barruan.");
  line(Label2, {240, 1620, 4920, 435}, kTahoma,
       u"Diccionario vasco–castellano y castellano–vasco dentro del procesador de textos.");
  line(Label3, {240, 2100, 4920, 435}, kTahoma,
       u"Erabiltzaile bakoitzak bere lizentziaren baldintzetan erabil dezake.");
  line(Label4, {240, 2580, 3600, 435}, kTahoma,
       u"Eskerrik asko hiztegia egiten lagundu duten guztiei.");

  auto& close = add(cmdItxi, {3960, 3060, 1200, 375});
  close.SetCaption(u"&Itxi");
  // Default and Cancel are both set on the one button, so Enter and Escape both close the window.
  close.SetDefault(true);
  close.SetCancel(true);
  // Tab index 0 is the first stop in the tab order, so the close button takes the focus when the
  // window opens.
  close.SetTabIndex(0);
  close.on_click = [this] { Unload(); };
}

}  // namespace addin
