// Module-level state of the add-in, one value each, alive while the add-in library is loaded.
// Everything runs on the word processor's user-interface thread.
#ifndef ZZ_ADDIN_CORE_MODULE_STATE_H_
#define ZZ_ADDIN_CORE_MODULE_STATE_H_

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/text/text.h"
#include "platform/word/application.h"

namespace addin {

class itzdic03klind;
class TrbKatBatKlasea;

// The product title, the caption of the add-in's message boxes.
inline constexpr std::u16string_view ProduktuIzenburua = u"Trobisk ZA/NO Hiztegia";

// The word processor's application; replaced at every connection. Every part of the add-in
// reaches the word processor through it.
extern std::shared_ptr<platform::word::Application> WordAplikazioa;

// Returns WordAplikazioa; raises 91 (no object) before the first connection.
platform::word::Application& word_application();

// Word language id of the word being looked up; 0 until the popup or the dictionary window
// writes it. Read by LemakLortu and HitzarenItzulpena.
extern int32_t UnekoHizkuntza;

// The add-in's folder: the folder of the library file that holds the add-in's code, without a
// final separator, found when the library is loaded. Every data file is found there by its
// fixed name.
extern platform::Text AddInKarpeta;

// Returns the add-in folder followed by "\" and `file_name`.
platform::Text add_in_file(std::u16string_view file_name);

// Returns the add-in's one dictionary index object, made on first use.
itzdic03klind& HiztegiIndizea();

// Returns the add-in's one category table object, made on first use.
TrbKatBatKlasea& KategoriaTaulak();

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_MODULE_STATE_H_
