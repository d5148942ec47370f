// DenaKargatu and its counterpart at disconnection.
#include "addin/connection/load_everything.h"

#include "addin/core/category_tables.h"
#include "addin/connection/connection_state.h"
#include "addin/core/itzdic03klind.h"
#include "addin/core/lookup_procedures.h"
#include "addin/core/module_state.h"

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
