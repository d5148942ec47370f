// The dictionary window's texts in its two interface languages: tab, label and button
// captions, the move buttons' tooltips, the not-found line, the keys of the direction pictures
// and the help file's name. The Basque texts are also the design-time texts.
#ifndef ZZ_ADDIN_WINDOWS_INTERFACE_TEXTS_H_
#define ZZ_ADDIN_WINDOWS_INTERFACE_TEXTS_H_

#include <cstdint>
#include <string_view>

namespace addin {

struct InterfaceTexts {
  std::u16string_view sentence_tab;
  std::u16string_view consult_tab;
  std::u16string_view lblKategoria;
  std::u16string_view lblOrdainak;
  std::u16string_view cmdTesturaEraman;
  std::u16string_view cmdAdos;
  std::u16string_view cmdLaguntza;
  std::u16string_view cmdHizkuntzaAldatu;
  std::u16string_view lblHitza;
  std::u16string_view cmdItzuli;
  std::u16string_view cmdGarbitu;
  std::u16string_view cmdAurrekoEsaldira_tip;
  std::u16string_view cmdAurrekoHitzera_tip;
  std::u16string_view cmdHurrengoHitzera_tip;
  std::u16string_view cmdHurrengoEsaldira_tip;
  std::u16string_view not_found_line;
  // The wrong-language line is `wrong_language_before`, the language's name, then
  // `wrong_language_after`.
  std::u16string_view wrong_language_before;
  std::u16string_view wrong_language_after;
  // Image-list keys of the pictures naming the two directions.
  std::u16string_view basque_spanish_picture;
  std::u16string_view spanish_basque_picture;
  // The help file in the add-in's folder, with the "\" before it.
  std::u16string_view help_file;
  // The boxes of a missing help file and of a help viewer that cannot be started; the path
  // follows on the next line.
  std::u16string_view help_file_missing;
  std::u16string_view help_viewer_failed;
};

// Returns the texts of interface language `language`: Spanish for 1, Basque for any other.
const InterfaceTexts& interface_texts(int32_t language);

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_INTERFACE_TEXTS_H_
