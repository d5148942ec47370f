// The dictionary index object over the index library's bindings.
#include "addin/core/itzdic03klind.h"

#include <string>

#include "addin/core/index_bindings.h"
#include "addin/core/module_state.h"

namespace addin {

using platform::Text;

void itzdic03klind::Kargatu() {
  Kargatuta_ = hasieratu(add_in_file(u"ZUZU_03.TXT"), add_in_file(u"ixzano03.txt"),
                         kHighestRecordBasqueSpanish, add_in_file(u"NOZA_03.TXT"),
                         add_in_file(u"ixnoza03.txt"), kHighestRecordSpanishBasque) == 1;
}

void itzdic03klind::Deskargatu() { Kargatuta_ = berreskuratu() != 1; }

Text itzdic03klind::itzulpena(const Text& hitza, const Text& Hizkuntza) {
  // The buffer comes back whole: the entry record, its NUL, then the spaces that the library
  // did not overwrite. The NUL protects spaces at the end of the record from the trim.
  Text buffer(kEntryBufferSize, u' ');
  const int32_t found = itzulpena_lortu(hitza, Hizkuntza, buffer);
  if (found <= 0) {
    const std::string number = std::to_string(found);
    return Text(number.begin(), number.end());
  }
  Text record = platform::trim(buffer);
  if (!record.empty()) record.pop_back();
  return record;
}

}  // namespace addin
