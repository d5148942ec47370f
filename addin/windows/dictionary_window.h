// frmInformazioGehiago, the dictionary window: its controls with their design-time state, its
// two tabs, the interface language, the consult tab, the result reset and message lines, the
// translation list's rules, the category tooltip, help and the window's error policy.
//
// The window is modeless and has one instance (window_instances.h), created on first use and
// kept; unloading it discards its controls, which the next use loads again from their
// design-time state. The lookup and the sentence tab's walk live beside it (window_lookup.h) and
// reach its controls and its public procedures.
#ifndef ZZ_ADDIN_WINDOWS_DICTIONARY_WINDOW_H_
#define ZZ_ADDIN_WINDOWS_DICTIONARY_WINDOW_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "addin/windows/window_lookup.h"
#include "platform/errors/runtime_error.h"
#include "platform/forms/buttons.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_box.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/text/text.h"
#include "platform/word/range.h"

namespace addin {

// The box that asks to close the word processor's Find or Replace dialog (its error 4605).
inline constexpr std::u16string_view kCloseFindDialogMessage =
    u"Itxi ezazu mesedez Aurkitu edo Ordeztu elkarrizketa-koadroa.";

// Starts a program with an argument vector (help_viewer.h); answers 0 or the failure's errno.
using ProgramStarter = std::function<int(const std::vector<std::string>& arguments)>;

class frmInformazioGehiago : public platform::forms::Form {
 public:
  // The window on the current desktop; its lookup procedures come from `make_lookup`.
  explicit frmInformazioGehiago(std::function<std::unique_ptr<WindowLookup>(frmInformazioGehiago&)>
                                    make_lookup = make_window_lookup);

  // --- Controls ---
  template <class T>
  using Ref = platform::forms::ControlRef<T>;
  Ref<platform::forms::TabStrip> karpetak{*this, u"karpetak"};
  Ref<platform::forms::RichTextBox> rtxtHitzaEtaIngurunea{*this, u"rtxtHitzaEtaIngurunea"};
  Ref<platform::forms::CommandButton> cmdAurrekoEsaldira{*this, u"cmdAurrekoEsaldira"};
  Ref<platform::forms::CommandButton> cmdAurrekoHitzera{*this, u"cmdAurrekoHitzera"};
  Ref<platform::forms::CommandButton> cmdHurrengoHitzera{*this, u"cmdHurrengoHitzera"};
  Ref<platform::forms::CommandButton> cmdHurrengoEsaldira{*this, u"cmdHurrengoEsaldira"};
  Ref<platform::forms::Image> imgNorantzaEsaldia{*this, u"imgNorantzaEsaldia"};
  Ref<platform::forms::Image> imgMarra1{*this, u"imgMarra1"};
  Ref<platform::forms::Label> lblHitza{*this, u"lblHitza"};
  Ref<platform::forms::TextBox> txtHitza{*this, u"txtHitza"};
  Ref<platform::forms::Frame> frameNorantza{*this, u"frameNorantza"};
  Ref<platform::forms::OptionButton> optEusGaz{*this, u"optEusGaz"};
  Ref<platform::forms::Image> imgeuskaragaztelaniaKontsulta{*this,
                                                            u"imgeuskaragaztelaniaKontsulta"};
  Ref<platform::forms::OptionButton> optGazEus{*this, u"optGazEus"};
  Ref<platform::forms::Image> imggaztelaniaeuskaraKontsulta{*this,
                                                            u"imggaztelaniaeuskaraKontsulta"};
  Ref<platform::forms::CommandButton> cmdItzuli{*this, u"cmdItzuli"};
  Ref<platform::forms::CommandButton> cmdGarbitu{*this, u"cmdGarbitu"};
  Ref<platform::forms::Label> lblLema{*this, u"lblLema"};
  Ref<platform::forms::Label> lblLemaKop{*this, u"lblLemaKop"};
  Ref<platform::forms::ComboBox> cmbLema{*this, u"cmbLema"};
  Ref<platform::forms::Label> lblKategoria{*this, u"lblKategoria"};
  Ref<platform::forms::Label> lblKategoriaKop{*this, u"lblKategoriaKop"};
  Ref<platform::forms::ComboBox> cmbKategoria{*this, u"cmbKategoria"};
  Ref<platform::forms::Label> lblOrdainak{*this, u"lblOrdainak"};
  Ref<platform::forms::ListBox> lsbOrdainak{*this, u"lsbOrdainak"};
  Ref<platform::forms::CommandButton> cmdTesturaEraman{*this, u"cmdTesturaEraman"};
  Ref<platform::forms::CommandButton> cmdWeb{*this, u"cmdWeb"};
  Ref<platform::forms::CommandButton> cmdAdos{*this, u"cmdAdos"};
  Ref<platform::forms::CommandButton> cmdHizkuntzaAldatu{*this, u"cmdHizkuntzaAldatu"};
  Ref<platform::forms::CommandButton> cmdLaguntza{*this, u"cmdLaguntza"};
  Ref<platform::forms::Image> imgTrobisk{*this, u"imgTrobisk"};
  Ref<platform::forms::Image> imgMarra2{*this, u"imgMarra2"};
  Ref<platform::forms::ImageList> imglstIrudiak{*this, u"imglstIrudiak"};

  // --- Instance state ---
  // The current word and the current sentence of the document.
  std::shared_ptr<platform::word::Range> hitza;
  std::shared_ptr<platform::word::Range> Esaldia;
  // The current word's text, the input of the lookup.
  platform::Text HitzarenTestua;

  // --- Public operations ---
  // Makes `Aukera` the current tab (UnekoKarpeta) and selects it; on the sentence tab, loads
  // the sentence from the selection. Errors go to the window's error policy.
  void FormularioaErakutsi(int16_t& Aukera);
  // Resets the result controls and shows the not-found line of the interface language.
  void EzDuItzulpenaAurkitu();
  // Resets the result controls, shows the wrong-language line for UnekoHizkuntza and hides the
  // direction pictures. Raises the word processor's error when it has no such language.
  void EzDaHizkuntzaEgokia();
  // Sets every text of the interface language `hizk` (1 Spanish, any other value Basque), picks
  // the direction pictures again, and turns a message line into the not-found line.
  void InterfazekoHizkuntzaEzarri(int16_t& hizk);
  // Shows the unexpected-error box for error `number`.
  void Erakutsi_errore_mezua(int32_t number);
  // Keeps the running maximum width `momentuko_X` (whole twips) of the translation lines: when
  // `testua` is wider in the window's font, makes it the maximum and sets the list's horizontal
  // extent to it in pixels. Returns the maximum.
  int32_t ordainen_kutxaren_tamaina_aldatu(int32_t& momentuko_X, const platform::Text& testua);

  // --- Procedures the sibling procedures share ---
  // Empties and disables the lemma, category and translation controls and the put-into-the-text
  // button, and removes the list's sideways scroll range.
  void EmaitzakGarbitu();
  // Empties the word box, puts the focus in it, disables the translate and web buttons, then
  // EmaitzakGarbitu; the chosen direction stays.
  void KontsultaGarbitu();
  // Makes the text of `control` with the category abbreviations written out its tooltip.
  void KategoriarenArgibideaEzarri(platform::forms::ComboBox& control);
  // The window's error policy: the Find dialog box for error 4605, else Erakutsi_errore_mezua.
  void handle_error(const platform::RuntimeError& error);
  // Returns the picture of the image list's entry `key`.
  const platform::forms::StdPicture& picture(std::u16string_view key);

  // The lookup procedures beside the shell.
  WindowLookup& lookup() { return *lookup_; }

  // Replaces the starter of the help viewer (tests).
  void set_program_starter(ProgramStarter starter) { start_program_ = std::move(starter); }

  // Lets the next repaint reload the sentence tab even when the selection has not moved.
  void allow_reload() { failed_reload_.reset(); }

 private:
  void design() override;
  void design_sentence_tab();
  void design_consult_tab();
  void design_results();

  // Event handlers.
  void Form_Paint();
  void Form_Resize();
  void karpetak_Click();
  void karpetak_GotFocus();
  void lsbOrdainak_Click();
  void lsbOrdainak_DblClick();
  void lsbOrdainak_GotFocus();
  void txtHitza_Change();
  void optEusGaz_Click();
  void optGazEus_Click();
  void cmdItzuli_Click();
  void cmdHizkuntzaAldatu_Click();
  void cmdLaguntza_Click();
  void cmdWeb_Click();

  // Returns `handler` run under the window's error policy, so that no handler's error reaches
  // whatever raised the event.
  std::function<void()> guarded(void (frmInformazioGehiago::*handler)());
  std::function<void()> guarded(std::function<void()> handler);
  // Runs `load`, a reload of the sentence tab, and notes whether it showed a message box.
  void reload(const std::function<void()>& load);

  // Where the word processor's selection stands: its document and its two ends, or nothing
  // when it cannot be read.
  struct SelectionPlace {
    const void* document = nullptr;
    int32_t start = 0;
    int32_t end = 0;
    bool operator==(const SelectionPlace&) const = default;
  };
  static std::optional<SelectionPlace> selection_place();

  std::unique_ptr<WindowLookup> lookup_;
  ProgramStarter start_program_;
  // Set when the last reload of the sentence tab showed a message box: where the selection
  // stood then. A repaint with the selection still there does not reload again, so closing
  // that box (which repaints the window) does not bring it back.
  std::optional<std::optional<SelectionPlace>> failed_reload_;
};

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_DICTIONARY_WINDOW_H_
