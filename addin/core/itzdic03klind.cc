// The dictionary index object over the index library's bindings.
#include "addin/core/itzdic03klind.h"

#include <string>

#include "addin/core/index_bindings.h"
#include "addin/core/module_state.h"
#include "addin/core/start_up_causes.h"

namespace addin {

using platform::Text;

void itzdic03klind::Kargatu() {
  const Text data_1 = add_in_file(u"ZUZU_03.TXT");
  const Text index_1 = add_in_file(u"ixzano03.txt");
  const Text data_2 = add_in_file(u"NOZA_03.TXT");
  const Text index_2 = add_in_file(u"ixnoza03.txt");
  Kargatuta_ = hasieratu(data_1, index_1, kHighestRecordBasqueSpanish, data_2, index_2,
                         kHighestRecordSpanishBasque) == 1;
  // The library answers only that it failed; the files are named in the order it opens them.
  if (!Kargatuta_) {
    report_load_failure({data_1, data_2, index_1, index_2},
                        u"the dictionary index library did not open these files");
  }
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
