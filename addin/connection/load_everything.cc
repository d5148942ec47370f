// DenaKargatu and its counterpart at disconnection.
#include "load_everything.h"

#include "category_tables.h"
#include "connection_state.h"
#include "itzdic03klind.h"
#include "lookup_procedures.h"
#include "module_state.h"

namespace addin {

void DenaKargatu() {
  word_application().SetStatusBar(platform::Text(kLoadingStatusText));
  LematizatzaileakKargatu();
  HiztegiIndizea().Kargatu();
  KategoriaTaulak().Kargatu();
  word_application().SetStatusBar(u"");
}

void DenaAskatu() {
  LematizatzaileakAskatu();
  HiztegiIndizea().Deskargatu();
  KategoriaTaulak().Deskargatu();
}

void LeihoakItxi() {
  // The dictionary, web and About windows are closed here once they exist; until then the add-in
  // opens no window, so there is none to close.
}

}  // namespace addin
