// The dictionary window: tabs and repaints, the consult tab, results and message lines, the
// translation list's rules, the category tooltip, help and the error policy.
#include "addin/windows/dictionary_window.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "addin/core/languages.h"
#include "addin/core/module_state.h"
#include "addin/windows/category_tooltip.h"
#include "addin/windows/error_box.h"
#include "addin/windows/help_viewer.h"
#include "addin/windows/interface_texts.h"
#include "addin/windows/window_state.h"
#include "platform/commandbars/host_errors.h"
#include "platform/errors/traps.h"
#include "platform/forms/user32.h"
#include "platform/msgbox/message_box.h"
#include "platform/path/native_path.h"

namespace addin {
namespace {

using platform::RuntimeError;
using platform::Text;
using namespace platform::forms;

// Given to UnekoHizkuntza when the Spanish–Basque direction is chosen; the same value is passed to
// Languages()->Item in EzDaHizkuntzaEgokia to get the language's name.
constexpr int32_t kSpanishLanguageId = 1034;

void show_box(Text text) {
  platform::show_message_box({.text = std::move(text), .caption = Text(ProduktuIzenburua)});
}

// Whether a translation line is a separator line: five dashes after its leading spaces.
bool is_separator_line(const Text& line) {
  // A line that is empty or all spaces gives npos and is not a separator. compare reads at most
  // five characters, so "   --" compares only "--" and fails, while "  -----x" matches.
  const size_t first = line.find_first_not_of(u' ');
  return first != Text::npos && line.compare(first, 5, u"-----") == 0;
}

// Rounds to the nearest whole number, halves to the even one, as the platform stores a number
// in a whole-number variable.
int32_t round_half_even(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Counts the message boxes shown while it is current, passing each on to the sink before it.
class CountedMessageBoxes : public platform::MessageBoxSink {
 public:
  // Installs itself as the message box sink and keeps the sink it replaced. The destructor puts
  // that sink back, so instances must end in the reverse order of their creation. Copying is
  // deleted because two copies would each restore the sink.
  CountedMessageBoxes() : previous_(platform::set_message_box_sink(this)) {}
  ~CountedMessageBoxes() override { platform::set_message_box_sink(previous_); }
  CountedMessageBoxes(const CountedMessageBoxes&) = delete;
  CountedMessageBoxes& operator=(const CountedMessageBoxes&) = delete;

  void show(const platform::MessageBox& box) override {
    ++count_;
    // Forwarding to the previous sink means counting never stops the box from being shown.
    previous_->show(box);
  }
  int count() const { return count_; }

 private:
  platform::MessageBoxSink* previous_;
  int count_ = 0;
};

}  // namespace

const StdPicture& frmInformazioGehiago::picture(std::u16string_view key) {
  return imglstIrudiak->ListImage(Text(key));
}

// --- Tabs and repaint ---

void frmInformazioGehiago::FormularioaErakutsi(int16_t& Aukera) {
  // UnekoKarpeta is set before the tab is selected. An error in any step skips the remaining steps
  // and goes to handle_error instead of reaching the caller.
  platform::run_with_error_policy(
      [&] {
        UnekoKarpeta = Aukera;
        karpetak->SetTab(Aukera);
        if (Aukera == kSentenceTab) lookup_->EsaldiaKargatu();
      },
      [this](const RuntimeError& error) { handle_error(error); });
}

std::optional<frmInformazioGehiago::SelectionPlace> frmInformazioGehiago::selection_place() {
  std::optional<SelectionPlace> place;
  // If reading the selection fails partway, `place` is left empty. Documents are compared by the
  // address of the active document object.
  platform::run_ending_silently([&] {
    auto& word = word_application();
    const auto selection = word.Selection();
    place = SelectionPlace{word.ActiveDocument().get(), selection->Start(), selection->End()};
  });
  return place;
}

// Any box shown during `load`, including one from handle_error, marks the reload as failed. The
// selection place is stored even when it is unreadable, which is why failed_reload_ is an optional
// of an optional.
void frmInformazioGehiago::reload(const std::function<void()>& load) {
  CountedMessageBoxes boxes;
  load();
  if (boxes.count() == 0) {
    failed_reload_.reset();
  } else {
    failed_reload_ = selection_place();
  }
}

void frmInformazioGehiago::Form_Paint() {
  // The reload is skipped only on the sentence tab after a failed reload with the selection
  // unmoved. If the selection was unreadable then and is unreadable now, both sides are empty and
  // compare equal, so the reload is still skipped.
  if (UnekoKarpeta == kSentenceTab && failed_reload_ && *failed_reload_ == selection_place()) {
    return;
  }
  // FormularioaErakutsi takes a non-const reference and writes UnekoKarpeta from it, so a local
  // copy is passed instead of the member itself.
  int16_t tab = UnekoKarpeta;
  reload([&] { FormularioaErakutsi(tab); });
}

void frmInformazioGehiago::Form_Resize() {
  if (window_state() != WindowState::kMinimized) return;
  // Restoring the window repaints it, which loads the sentence again.
  failed_reload_.reset();
  lookup_->NabarmentzeaKendu();
}

void frmInformazioGehiago::karpetak_Click() {
  // Each statement under the window's error policy, except that an error 91 goes on with the
  // next statement. Returns whether to go on.
  const auto statement = [this](const std::function<void()>& step) {
    // A failed step returns false, and the caller stops at that point. Error 91 counts as success,
    // so the statements after it still run.
    try {
      step();
      return true;
    } catch (const RuntimeError& error) {
      if (error.number() == platform::host::kObjectMissing) return true;
      handle_error(error);
      return false;
    }
  };
  if (!statement([&] { UnekoKarpeta = static_cast<int16_t>(karpetak->Tab()); })) return;
  if (UnekoKarpeta != kConsultTab) {
    if (!statement([&] { cmdHurrengoHitzera->SetFocus(); })) return;
    // The load runs inside reload, so a box that handle_error shows for a failed load is counted
    // and suppresses the next repaint's reload. The statement's own return value is not needed
    // here.
    reload([&] { statement([&] { lookup_->EsaldiaKargatu(); }); });
  } else {
    if (!statement([&] { lookup_->NabarmentzeaKendu(); })) return;
    statement([&] { KontsultaGarbitu(); });
  }
}

void frmInformazioGehiago::karpetak_GotFocus() {
  if (karpetak->Tab() == kConsultTab) {
    txtHitza->SetFocus();
  } else {
    cmdHurrengoHitzera->SetFocus();
  }
}

// --- Consult tab ---

void frmInformazioGehiago::txtHitza_Change() {
  // Clearing the box leaves the button states as they were.
  if (txtHitza->Text().empty()) return;
  cmdItzuli->SetEnabled(true);
  cmdWeb->SetEnabled(false);
}

void frmInformazioGehiago::optEusGaz_Click() {
  cmdItzuli->SetEnabled(true);
  cmdWeb->SetEnabled(false);
  // Changing the direction clears nothing else; it only re-enables translation and swaps the
  // picture to the one for that direction.
  imgMarra2->SetPicture(picture(u"marraberdea2"));
}

void frmInformazioGehiago::optGazEus_Click() {
  cmdItzuli->SetEnabled(true);
  cmdWeb->SetEnabled(false);
  imgMarra2->SetPicture(picture(u"marrafucsia2"));
}

void frmInformazioGehiago::cmdItzuli_Click() {
  // The language is taken from which option button is set. Translate stays disabled until the word
  // or the direction changes again.
  HitzarenTestua = platform::trim(txtHitza->Text());
  UnekoHizkuntza = optEusGaz->Value() ? kBasqueLanguageId : kSpanishLanguageId;
  lookup_->HitzaBilatu();
  cmdItzuli->SetEnabled(false);
  cmdWeb->SetEnabled(true);
  cmdGarbitu->SetFocus();
}

void frmInformazioGehiago::KontsultaGarbitu() {
  txtHitza->SetText(u"");
  txtHitza->SetFocus();
  cmdItzuli->SetEnabled(false);
  cmdWeb->SetEnabled(false);
  EmaitzakGarbitu();
}

// --- Results and message lines ---

void frmInformazioGehiago::EmaitzakGarbitu() {
  cmbLema->Clear();
  cmbLema->SetEnabled(false);
  lblLemaKop->SetCaption(u"");
  cmbKategoria->Clear();
  cmbKategoria->SetEnabled(false);
  lblKategoriaKop->SetCaption(u"");
  // The horizontal extent set by ordainen_kutxaren_tamaina_aldatu survives Clear, so it is set
  // back to 0 pixels here.
  platform::user32::SendMessageA(lsbOrdainak->hWnd(), platform::user32::LB_SETHORIZONTALEXTENT, 0,
                                 0);
  lsbOrdainak->Clear();
  lsbOrdainak->SetEnabled(false);
  cmdTesturaEraman->SetEnabled(false);
}

void frmInformazioGehiago::EzDuItzulpenaAurkitu() {
  EmaitzakGarbitu();
  lsbOrdainak->AddItem(Text(interface_texts(InterfazekoHizkuntza).not_found_line));
}

void frmInformazioGehiago::EzDaHizkuntzaEgokia() {
  EmaitzakGarbitu();
  // The name is fetched after the reset, so if Item raises, the controls are already empty and no
  // line is added.
  const Text name = word_application().Languages()->Item(UnekoHizkuntza)->Name();
  const InterfaceTexts& texts = interface_texts(InterfazekoHizkuntza);
  lsbOrdainak->AddItem(Text(texts.wrong_language_before) + name + Text(texts.wrong_language_after));
  imgNorantzaEsaldia->SetVisible(false);
  imgMarra1->SetVisible(false);
  imgMarra2->SetVisible(false);
}

int32_t frmInformazioGehiago::ordainen_kutxaren_tamaina_aldatu(int32_t& momentuko_X,
                                                               const Text& testua) {
  // Example: with momentuko_X 1000 and a width of 1500.4 twips, the maximum becomes 1500; at 15
  // twips per pixel the extent becomes 100 pixels. Narrower text leaves both the maximum and the
  // extent unchanged.
  const double width = TextWidth(testua);
  if (momentuko_X < width) {
    momentuko_X = round_half_even(width);
    const int32_t pixels =
        round_half_even(static_cast<double>(momentuko_X) / desktop().TwipsPerPixelX());
    platform::user32::SendMessageA(lsbOrdainak->hWnd(), platform::user32::LB_SETHORIZONTALEXTENT,
                                   static_cast<uintptr_t>(pixels), 0);
  }
  return momentuko_X;
}

// --- Translation list ---

void frmInformazioGehiago::lsbOrdainak_Click() {
  // Separator lines cannot be put into the text, so selecting one disables the button.
  cmdTesturaEraman->SetEnabled(!is_separator_line(lsbOrdainak->Text()));
}

void frmInformazioGehiago::lsbOrdainak_DblClick() {
  if (!is_separator_line(lsbOrdainak->Text())) lookup_->OrdainaTesturaEraman();
}

void frmInformazioGehiago::lsbOrdainak_GotFocus() {
  // When the list has items but none is selected, focusing it selects the first item; an empty
  // list is left as it is.
  if (lsbOrdainak->ListCount() > 0 && lsbOrdainak->ListIndex() == -1) lsbOrdainak->SetListIndex(0);
}

void frmInformazioGehiago::KategoriarenArgibideaEzarri(ComboBox& control) {
  control.SetToolTipText(category_tooltip(control.Text(), EuskaraDa(UnekoHizkuntza)));
}

// --- Help ---

void frmInformazioGehiago::cmdLaguntza_Click() {
  const InterfaceTexts& texts = interface_texts(InterfazekoHizkuntza);
  const std::string help_file =
      platform::native_path(platform::to_utf8(AddInKarpeta + Text(texts.help_file)));
  std::error_code error;
  // The error_code overload does not throw. An unreadable path reports false and is handled as a
  // missing file.
  if (!std::filesystem::is_regular_file(help_file, error)) {
    show_box(Text(texts.help_file_missing) + u"\n" + platform::from_utf8(help_file));
    return;
  }
  const std::string viewer = help_viewer_path();
  // A nonzero errno from the starter is shown with its strerror text below the viewer's path.
  if (const int failure = start_program_({viewer, help_file}); failure != 0) {
    show_box(Text(texts.help_viewer_failed) + u"\n" + platform::from_utf8(viewer) + u"\n" +
             platform::from_utf8(std::strerror(failure)));
  }
}

// --- Errors ---

void frmInformazioGehiago::handle_error(const RuntimeError& error) {
  // The word processor's command-not-available error gets the close-Find-dialog box; every other
  // number gets the unexpected-error box.
  if (error.number() == platform::host::kCommandNotAvailable) {
    show_box(Text(kCloseFindDialogMessage));
  } else {
    Erakutsi_errore_mezua(error.number());
  }
}

void frmInformazioGehiago::Erakutsi_errore_mezua(int32_t number) { show_unexpected_error(number); }

}  // namespace addin
