// itzdic03klind owns the dictionary index library for the add-in: it opens the dictionary's
// four files in the add-in folder, looks entry records up and closes it again.
#ifndef ZZ_ADDIN_CORE_ITZDIC03KLIND_H_
#define ZZ_ADDIN_CORE_ITZDIC03KLIND_H_

#include "platform/text/text.h"

namespace addin {

// The highest record numbers of the two index files that a lookup may visit.
inline constexpr int32_t kHighestRecordBasqueSpanish = 20152;
inline constexpr int32_t kHighestRecordSpanishBasque = 20730;

class itzdic03klind {
 public:
  // Opens "ZUZU_03.TXT" and "ixzano03.txt" (direction 1), "NOZA_03.TXT" and "ixnoza03.txt"
  // (direction 2) in the add-in folder; loaded when the library answers 1.
  void Kargatu();

  // Returns whether the dictionary is loaded.
  bool Kargatuak() const { return Kargatuta_; }

  // Closes the dictionary whatever Kargatuak says; still loaded unless the library answers 1.
  void Deskargatu();

  // Returns the entry record of `hitza` (lemmatizer notation) in the direction `Hizkuntza`
  // ("1" or "2"), without leading spaces; or the library's answer in decimal ("0") when the
  // word is absent.
  platform::Text itzulpena(const platform::Text& hitza, const platform::Text& Hizkuntza);

 private:
  bool Kargatuta_ = false;
};

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_ITZDIC03KLIND_H_
