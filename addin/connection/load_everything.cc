// DenaKargatu and its counterpart at disconnection.
#include "addin/connection/load_everything.h"

#include "addin/connection/connection_state.h"
#include "addin/core/category_tables.h"
#include "addin/core/itzdic03klind.h"
#include "addin/core/lookup_procedures.h"
#include "addin/core/module_state.h"
#include "addin/windows/window_instances.h"

namespace addin {

void DenaKargatu() {
  // The status text goes up before the slow loads so the user sees why the word processor waits.
  word_application().SetStatusBar(platform::Text(kLoadingStatusText));
  LematizatzaileakKargatu();
  HiztegiIndizea().Kargatu();
  KategoriaTaulak().Kargatu();
  // This line is reached only when every load above returned; after a raised error the loading
  // text stays in the status bar.
  word_application().SetStatusBar(u"");
}

void DenaAskatu() {
  // The release follows the loading order: lemmatizers, index library, then category tables.
  LematizatzaileakAskatu();
  HiztegiIndizea().Deskargatu();
  KategoriaTaulak().Deskargatu();
}

void LeihoakItxi() { close_windows(); }

}  // namespace addin
