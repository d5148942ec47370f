// The dictionary window's texts in Basque and Spanish.
#include "addin/windows/interface_texts.h"

#include "addin/windows/window_state.h"

namespace addin {
namespace {

// Image-list keys must match those that dictionary_pictures adds, since InterfazekoHizkuntzaEzarri
// looks them up through picture(). The "&" in a caption marks the letter that follows as the
// control's access key.
constexpr InterfaceTexts kBasque = {
    .sentence_tab = u"E&saldia aztertu",
    .consult_tab = u"Ko&ntsultatu",
    .lblKategoria = u"&Kategoria:",
    .lblOrdainak = u"&Ordainak:",
    .cmdTesturaEraman = u"&Testura eraman",
    .cmdAdos = u"&Ados",
    .cmdLaguntza = u"Lag&untza",
    .cmdHizkuntzaAldatu = u"Hizkuntza al&datu",
    .lblHitza = u"&Hitza:",
    .cmdItzuli = u"It&zuli",
    .cmdGarbitu = u"&Garbitu",
    .cmdAurrekoEsaldira_tip = u"Aurreko esaldira",
    .cmdAurrekoHitzera_tip = u"Aurreko hitzera",
    .cmdHurrengoHitzera_tip = u"Hurrengo hitzera",
    .cmdHurrengoEsaldira_tip = u"Hurrengo esaldira",
    .not_found_line = u"Ez du itzulpena aurkitu",
    .wrong_language_before = u"",
    .wrong_language_after = u" da uneko hizkuntza",
    .basque_spanish_picture = u"euskaragaztelania",
    .spanish_basque_picture = u"gaztelaniaeuskara",
    .help_file = u"\\Trobisk_eusk.hlp",
    .help_file_missing = u"Ez da laguntza-fitxategia aurkitu:",
    .help_viewer_failed = u"Ezin izan da laguntza-ikustailea abiarazi:",
};

// Designated initializers have to follow the declaration order of InterfaceTexts, so a new field
// goes in at the same place in both tables. A field left out here is an empty view, not a compile
// error.
constexpr InterfaceTexts kSpanish = {
    .sentence_tab = u"Analizar fra&se",
    .consult_tab = u"Co&nsulta",
    .lblKategoria = u"&Categoría:",
    .lblOrdainak = u"&Equivalentes:",
    .cmdTesturaEraman = u"Al &texto",
    .cmdAdos = u"&Aceptar",
    .cmdLaguntza = u"Ay&uda",
    .cmdHizkuntzaAldatu = u"Cambiar i&dioma",
    .lblHitza = u"&Palabra:",
    .cmdItzuli = u"Tra&ducir",
    .cmdGarbitu = u"&Borrar",
    .cmdAurrekoEsaldira_tip = u"Oración anterior",
    .cmdAurrekoHitzera_tip = u"Palabra anterior",
    .cmdHurrengoHitzera_tip = u"Siguiente palabra",
    .cmdHurrengoEsaldira_tip = u"Siguiente oración",
    .not_found_line = u"No se ha encontrado ninguna traducción",
    .wrong_language_before = u"El lenguaje actual es ",
    .wrong_language_after = u"",
    .basque_spanish_picture = u"vascocastellano",
    .spanish_basque_picture = u"castellanovasco",
    .help_file = u"\\Trobisk_gazt.hlp",
    .help_file_missing = u"No se ha encontrado el archivo de ayuda:",
    .help_viewer_failed = u"No se ha podido abrir el visor de ayuda:",
};

}  // namespace

// Hands back a reference to one of the two namespace-scope tables, so it stays valid for the whole
// run. Any value other than kSpanishInterface gives Basque: a language number that is unset or out
// of range falls back to the design-time texts instead of failing.
const InterfaceTexts& interface_texts(int32_t language) {
  return language == kSpanishInterface ? kSpanish : kBasque;
}

}  // namespace addin
