// The add-in's module-level state.
#include "module_state.h"

#include "category_tables.h"
#include "itzdic03klind.h"

namespace addin {

int32_t UnekoHizkuntza = 0;
platform::Text AddInKarpeta;

platform::Text add_in_file(std::u16string_view file_name) {
  return AddInKarpeta + u"\\" + platform::Text(file_name);
}

itzdic03klind& HiztegiIndizea() {
  static itzdic03klind index;
  return index;
}

TrbKatBatKlasea& KategoriaTaulak() {
  static TrbKatBatKlasea tables;
  return tables;
}

}  // namespace addin
