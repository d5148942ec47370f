// TrbKatBatKlasea holds the two category tables, from a lemmatizer's category tag to the
// dictionary's category label: Basque ("EUKat03.txt") and Spanish ("ESKat03.txt"), read from
// the add-in folder (file format in category_scrambling.h). Tags compare with letter case
// counting; an absent tag reads as the empty text.
#ifndef ZZ_ADDIN_CORE_CATEGORY_TABLES_H_
#define ZZ_ADDIN_CORE_CATEGORY_TABLES_H_

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/files/file_system_object.h"
#include "platform/scripting/dictionary.h"

namespace addin {

class TrbKatBatKlasea {
 public:
  // Makes both tables anew and fills them from the two files, the Basque file first. A file
  // that cannot be opened raises the file-system object's run-time error; so does a damaged
  // first record of a file (13 for a length field that is not four digits, 9 for a record
  // without TAB). The tables then keep what was read before, and both exist.
  void Kargatu();

  // Returns whether both tables exist.
  bool Kargatuak() const { return eus_ != nullptr && gaz_ != nullptr; }

  // Returns the Basque or the Spanish table, or null before Kargatu and after Deskargatu.
  const platform::Dictionary* Eus() const { return eus_.get(); }
  const platform::Dictionary* Gaz() const { return gaz_.get(); }

  // Drops both tables.
  void Deskargatu();

 private:
  // Reads the open stream into the Basque table (which = 0) or the Spanish one (any other
  // value). The first record of a tag wins; a damaged record after the first is skipped and
  // the reading goes on after it.
  void KategoriakIrakurri(int16_t which);

  std::unique_ptr<platform::Dictionary> eus_;
  std::unique_ptr<platform::Dictionary> gaz_;
  std::optional<platform::FileSystemObject> file_system_;
  std::optional<platform::TextStream> stream_;
};

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_CATEGORY_TABLES_H_
