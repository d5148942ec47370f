// The add-in's module-level state.
#include "addin/core/module_state.h"

#include "addin/core/addin_errors.h"
#include "addin/core/category_tables.h"
#include "addin/core/itzdic03klind.h"
#include "platform/dynload/late_binding.h"

namespace addin {

std::shared_ptr<platform::word::Application> WordAplikazioa;

platform::word::Application& word_application() {
  if (!WordAplikazioa) raise(kObjectNotSet);
  return *WordAplikazioa;
}

int32_t UnekoHizkuntza = 0;
// The folder of the library file that holds this code: the add-in library's.
platform::Text AddInKarpeta = platform::module_folder(reinterpret_cast<const void*>(&add_in_file));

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
