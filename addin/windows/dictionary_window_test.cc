// Tests of the dictionary window's shell, driven as a user drives it: opening, tabs and
// repaints, the interface language and its pictures, the consult tab, the translation list's
// rules, the horizontal extent, the category tooltip, help, the error policy and closing.
#include "addin/windows/dictionary_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "addin/core/itzdic03klind.h"
#include "addin/core/languages.h"
#include "addin/core/module_state.h"
#include "addin/core/settings.h"
#include "addin/windows/help_viewer.h"
#include "addin/windows/window_instances.h"
#include "addin/windows/window_state.h"
#include "addin/windows/window_test_support.h"
#include "platform/commandbars/host_errors.h"
#include "platform/forms/text_measure.h"
#include "platform/forms/user32.h"
#include "platform/forms/user_actions.h"

namespace addin {
namespace {

using platform::RuntimeError;
using platform::Text;
using platform::forms::User;
using platform::forms::WindowState;
using testing::ElementsAre;
using testing::IsEmpty;

// The exact box text expected when the dictionary is loaded but no document is open; the second
// half of the opening test compares against it word for word.
constexpr char kNoDocument[] = "Ireki ezazu dokumentu bat bertako esaldia aztertzeko.";

// The image-list key that an image shows, or "" (the pictures are named after their keys).
std::string shown(platform::forms::Image& image) {
  // Every picture check in these tests compares names, not pixels, so it holds only while each
  // picture carries the name of its image-list key.
  return platform::to_utf8(image.Picture().name());
}

TEST_F(WindowTest, OpeningNeedsTheDictionaryAndADocument) {
  // Not loaded: the box, no window, the sentence tab all the same.
  HiztegiIndizea().Deskargatu();
  // The consult tab is set first, so the check below shows that even a refused opening resets
  // UnekoKarpeta to kSentenceTab.
  UnekoKarpeta = kConsultTab;
  HiztegiLeihoaErakutsi(*window_);
  EXPECT_THAT(box_texts(), ElementsAre("Trobisk hiztegia ez dago kargatua!"));
  EXPECT_EQ(UnekoKarpeta, kSentenceTab);
  // A refused opening leaves the window unloaded, not just hidden.
  EXPECT_FALSE(window_->Loaded());

  // Loaded, but no document open.
  HiztegiIndizea().Kargatu();
  // Cleared so the next check sees only the box from the second attempt, not the not-loaded box
  // from the first.
  boxes_.clear();
  HiztegiLeihoaErakutsi(*window_);
  EXPECT_THAT(box_texts(), ElementsAre(kNoDocument));
  EXPECT_EQ(UnekoHizkuntza, kBasqueLanguageId);  // error 91 of the selection: Basque
  EXPECT_FALSE(window_->Loaded());
}

TEST_F(WindowTest, OpeningShowsTheSentenceTabOnTheFirstWordOfTheSelection) {
  open_document(u"Casa blanca.", 3082);
  // Two characters inside the first word: the word box below shows that the window widens this to
  // the whole word, trailing space included.
  WordAplikazioa->Selection()->SetRange(0, 2);
  HiztegiLeihoaErakutsi(*window_);
  // No box at all: with the dictionary loaded and a document open, opening succeeds silently.
  EXPECT_THAT(box_texts(), IsEmpty());
  EXPECT_TRUE(window_->Visible());
  EXPECT_EQ(UnekoHizkuntza, 3082);
  EXPECT_EQ(window_->hitza->Text(), u"Casa ");
  EXPECT_EQ(window_->karpetak->Tab(), kSentenceTab);
  // Showing repaints, and the repaint loads the sentence.
  EXPECT_THAT(lookup().calls, ElementsAre("EsaldiaKargatu"));
  EXPECT_EQ(window_->Caption(), u"Trobisk ZA/NO Hiztegia");
  // Pins the design-time client size, so any layout change shows up here.
  EXPECT_EQ(window_->ScaleWidth(), 7395);
  EXPECT_EQ(window_->ScaleHeight(), 6300);
}

TEST_F(WindowTest, OpeningAMinimizedWindowRestoresItAndAppliesTheLanguageAgain) {
  open_document(u"Etxe zuria.", 1069);
  open_window();
  // The Basque-to-Spanish picture is set so the check at the end can see the language being
  // applied again replace it.
  window_->imgNorantzaEsaldia->SetPicture(window_->picture(u"euskaragaztelania"));
  ASSERT_TRUE(User::minimize(*window_));
  EXPECT_THAT(lookup().calls, ElementsAre("NabarmentzeaKendu"));
  // Cleared so the next check counts only what the reopening does.
  lookup().calls.clear();

  HiztegiLeihoaErakutsi(*window_);
  EXPECT_EQ(window_->window_state(), WindowState::kNormal);
  EXPECT_THAT(lookup().calls, ElementsAre("EsaldiaKargatu"));  // one repaint, on restoring
  // The language applied again turns the picture to Spanish-to-Basque.
  EXPECT_EQ(shown(*window_->imgNorantzaEsaldia), "gaztelaniaeuskara");
}

TEST_F(WindowTest, OpeningAShownWindowAgainReloadsItFromTheNewSelection) {
  open_document(u"Etxe zuria.", 1069);
  open_window();
  // The reload's lookup puts the Basque-to-Spanish picture back after the language step.
  lookup().on_esaldia_kargatu = [this] {
    window_->imgNorantzaEsaldia->SetPicture(window_->picture(u"euskaragaztelania"));
  };
  // An empty selection at offset 5, the start of "zuria", so the word box shows that the reload
  // follows the new selection.
  WordAplikazioa->Selection()->SetRange(5, 5);
  HiztegiLeihoaErakutsi(*window_);
  EXPECT_EQ(window_->hitza->Text(), u"zuria");
  EXPECT_THAT(lookup().calls, ElementsAre("EsaldiaKargatu"));
  // If the language step came after the lookup, it would have turned this picture into
  // "gaztelaniaeuskara", as the second row of PictureRulesOfTheInterfaceLanguage shows.
  EXPECT_EQ(shown(*window_->imgNorantzaEsaldia), "euskaragaztelania");
}

// The direction pictures after applying a language to a window whose sentence picture shows
// `before`.
TEST_F(WindowTest, PictureRulesOfTheInterfaceLanguage) {
  // One row per starting picture and language value, with the expected names of the sentence
  // picture, both line pictures and both consult pictures after InterfazekoHizkuntzaEzarri.
  struct Case {
    const char16_t* before;  // nullptr: no picture
    // The value passed to InterfazekoHizkuntzaEzarri. In the rows, 1 gives the
    // vasco/castellano-named pictures, while 0 and 7 give the euskara/gaztelania-named ones.
    int16_t language;
    const char* picture;
    const char* line1;
    const char* line2;
    const char* consult_basque_spanish;
    const char* consult_spanish_basque;
  } cases[] = {
      // Applied again: a picture already in the language, or none, becomes Spanish-to-Basque.
      {nullptr, 0, "gaztelaniaeuskara", "marrafucsia1", "marrafucsia2", "euskaragaztelania",
       "gaztelaniaeuskara"},
      {u"euskaragaztelania", 0, "gaztelaniaeuskara", "marrafucsia1", "marrafucsia2",
       "euskaragaztelania", "gaztelaniaeuskara"},
      {u"vascocastellano", 1, "castellanovasco", "marrafucsia1", "marrafucsia2", "vascocastellano",
       "castellanovasco"},
      // Switched: Basque to Spanish stays so, in the new language, with green lines.
      {u"euskaragaztelania", 1, "vascocastellano", "marraberdea1", "marraberdea2",
       "vascocastellano", "castellanovasco"},
      {u"vascocastellano", 0, "euskaragaztelania", "marraberdea1", "marraberdea2",
       "euskaragaztelania", "gaztelaniaeuskara"},
      {u"gaztelaniaeuskara", 1, "castellanovasco", "marrafucsia1", "marrafucsia2",
       "vascocastellano", "castellanovasco"},
      // Any other value is Basque.
      {u"vascocastellano", 7, "euskaragaztelania", "marraberdea1", "marraberdea2",
       "euskaragaztelania", "gaztelaniaeuskara"},
  };
  // A trace of two rows. From "vascocastellano" with 7, the value counts as Basque and the picture
  // is the other language's Basque-to-Spanish one, so it becomes "euskaragaztelania" with green
  // lines. From "gaztelaniaeuskara" with 1, the picture is not Basque-to-Spanish, so it becomes
  // "castellanovasco" with fuchsia lines.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.before ? platform::to_utf8(c.before) : "none") << " " << c.language);
    // Each row starts from the design-time state, where the sentence picture is empty; rows with a
    // null before rely on that.
    window_->Unload();
    if (c.before != nullptr) window_->imgNorantzaEsaldia->SetPicture(window_->picture(c.before));
    int16_t language = c.language;
    window_->InterfazekoHizkuntzaEzarri(language);
    EXPECT_EQ(shown(*window_->imgNorantzaEsaldia), c.picture);
    // The line pictures follow the resulting direction: marraberdea with Basque-to-Spanish,
    // marrafucsia otherwise.
    EXPECT_EQ(shown(*window_->imgMarra1), c.line1);
    EXPECT_EQ(shown(*window_->imgMarra2), c.line2);
    // The consult-tab pictures depend on the language value alone: they are the same for every row
    // with the same value, whatever the sentence picture was.
    EXPECT_EQ(shown(*window_->imgeuskaragaztelaniaKontsulta), c.consult_basque_spanish);
    EXPECT_EQ(shown(*window_->imggaztelaniaeuskaraKontsulta), c.consult_spanish_basque);
  }
}

TEST_F(WindowTest, SwitchingTheLanguageBothWays) {
  open_document(u"Etxe zuria.", 1069);
  open_window();
  window_->imgNorantzaEsaldia->SetPicture(window_->picture(u"euskaragaztelania"));
  // The first click switches to the Spanish interface. Because the sentence picture is
  // Basque-to-Spanish, that direction is kept in the new language and the second line turns green.
  ASSERT_TRUE(User::click(*window_->cmdHizkuntzaAldatu));
  EXPECT_EQ(InterfazekoHizkuntza, kSpanishInterface);
  EXPECT_EQ(shown(*window_->imgNorantzaEsaldia), "vascocastellano");
  EXPECT_EQ(shown(*window_->imgMarra2), "marraberdea2");
  EXPECT_EQ(window_->karpetak->TabCaption(0), u"Analizar fra&se");
  EXPECT_EQ(window_->karpetak->TabCaption(1), u"Co&nsulta");
  EXPECT_EQ(window_->lblKategoria->Caption(), u"&Categoría:");
  EXPECT_EQ(window_->lblOrdainak->Caption(), u"&Equivalentes:");
  EXPECT_EQ(window_->cmdTesturaEraman->Caption(), u"Al &texto");
  EXPECT_EQ(window_->cmdAdos->Caption(), u"&Aceptar");
  EXPECT_EQ(window_->cmdLaguntza->Caption(), u"Ay&uda");
  EXPECT_EQ(window_->cmdHizkuntzaAldatu->Caption(), u"Cambiar i&dioma");
  EXPECT_EQ(window_->lblHitza->Caption(), u"&Palabra:");
  EXPECT_EQ(window_->cmdItzuli->Caption(), u"Tra&ducir");
  EXPECT_EQ(window_->cmdGarbitu->Caption(), u"&Borrar");
  EXPECT_EQ(window_->cmdAurrekoEsaldira->ToolTipText(), u"Oración anterior");
  EXPECT_EQ(window_->cmdAurrekoHitzera->ToolTipText(), u"Palabra anterior");
  EXPECT_EQ(window_->cmdHurrengoHitzera->ToolTipText(), u"Siguiente palabra");
  EXPECT_EQ(window_->cmdHurrengoEsaldira->ToolTipText(), u"Siguiente oración");
  // The same in both languages.
  EXPECT_EQ(window_->lblLema->Caption(), u"&Lema:");
  EXPECT_EQ(window_->cmdWeb->Caption(), u"&Web...");

  // The second click switches back, checked on a sample of the same controls.
  ASSERT_TRUE(User::click(*window_->cmdHizkuntzaAldatu));
  EXPECT_EQ(InterfazekoHizkuntza, kBasqueInterface);
  // The picture was "vascocastellano", so switching back keeps the direction and gives
  // "euskaragaztelania".
  EXPECT_EQ(shown(*window_->imgNorantzaEsaldia), "euskaragaztelania");
  EXPECT_EQ(window_->karpetak->TabCaption(0), u"E&saldia aztertu");
  EXPECT_EQ(window_->cmdHurrengoEsaldira->ToolTipText(), u"Hurrengo esaldira");
  EXPECT_EQ(window_->cmdGarbitu->Caption(), u"&Garbitu");
}

TEST_F(WindowTest, SwitchingTheLanguageRewritesAMessageLineOnly) {
  open_document(u"Bonjour.", 1036);
  open_window();
  // Set after opening so the wrong-language line further down names this language.
  UnekoHizkuntza = 1036;
  window_->EzDuItzulpenaAurkitu();
  EXPECT_THAT(window_->lsbOrdainak->items(), ElementsAre(u"Ez du itzulpena aurkitu"));
  User::click(*window_->cmdHizkuntzaAldatu);
  EXPECT_THAT(window_->lsbOrdainak->items(),
              ElementsAre(u"No se ha encontrado ninguna traducción"));
  // A rewritten message line leaves the list disabled; the disabled state is what marks the list
  // as holding a message.
  EXPECT_FALSE(window_->lsbOrdainak->Enabled());
  User::click(*window_->cmdHizkuntzaAldatu);
  EXPECT_THAT(window_->lsbOrdainak->items(), ElementsAre(u"Ez du itzulpena aurkitu"));

  // The wrong-language line in each language, then the not-found line of the new one.
  window_->EzDaHizkuntzaEgokia();
  // The expected text embeds the name that Word's language collection gives for 1036.
  const Text french = WordAplikazioa->Languages()->Item(1036)->Name();
  EXPECT_THAT(window_->lsbOrdainak->items(), ElementsAre(french + u" da uneko hizkuntza"));
  // Writing the wrong-language line also hides the direction picture and both line pictures.
  EXPECT_FALSE(window_->imgNorantzaEsaldia->Visible());
  EXPECT_FALSE(window_->imgMarra1->Visible());
  EXPECT_FALSE(window_->imgMarra2->Visible());
  User::click(*window_->cmdHizkuntzaAldatu);
  EXPECT_THAT(window_->lsbOrdainak->items(),
              ElementsAre(u"No se ha encontrado ninguna traducción"));
  window_->EzDaHizkuntzaEgokia();
  // In Spanish the language name comes after the text; in Basque it comes before.
  EXPECT_THAT(window_->lsbOrdainak->items(), ElementsAre(u"El lenguaje actual es " + french));

  // Translations in an enabled list stay as they are.
  window_->lsbOrdainak->Clear();
  // With the list enabled, its lines count as translations, and the switch leaves them untouched.
  window_->lsbOrdainak->SetEnabled(true);
  window_->lsbOrdainak->AddItem(u"casa");
  User::click(*window_->cmdHizkuntzaAldatu);
  EXPECT_THAT(window_->lsbOrdainak->items(), ElementsAre(u"casa"));
}

TEST_F(WindowTest, EmaitzakGarbituEmptiesAndDisablesTheResults) {
  open_document(u"Etxe.", 1069);
  open_window();
  window_->cmbLema->AddItem(u"etxe");
  window_->lblLemaKop->SetCaption(u"(1)");
  window_->cmbKategoria->AddItem(u"iz.");
  window_->lblKategoriaKop->SetCaption(u"(1)");
  window_->lsbOrdainak->AddItem(u"casa");
  // Sets a non-zero horizontal extent through the list's window handle, so the check below shows
  // that EmaitzakGarbitu resets it to 0.
  platform::user32::SendMessageA(window_->lsbOrdainak->hWnd(),
                                 platform::user32::LB_SETHORIZONTALEXTENT, 40, 0);
  window_->EmaitzakGarbitu();
  EXPECT_EQ(window_->cmbLema->ListCount(), 0);
  EXPECT_FALSE(window_->cmbLema->Enabled());
  EXPECT_EQ(window_->lblLemaKop->Caption(), u"");
  EXPECT_EQ(window_->cmbKategoria->ListCount(), 0);
  EXPECT_FALSE(window_->cmbKategoria->Enabled());
  EXPECT_EQ(window_->lblKategoriaKop->Caption(), u"");
  EXPECT_EQ(window_->lsbOrdainak->ListCount(), 0);
  EXPECT_FALSE(window_->lsbOrdainak->Enabled());
  EXPECT_EQ(window_->lsbOrdainak->horizontal_extent(), 0);
  // Clearing also disables the to-text button, because no translation is left to put into the
  // text.
  EXPECT_FALSE(window_->cmdTesturaEraman->Enabled());
}

TEST_F(WindowTest, SeparatorLinesAreNeitherChosenNorPutIntoTheText) {
  open_document(u"Etxe.", 1069);
  open_window();
  const Text dashes(116, u'-');
  // The rows pin the boundary. Five dashes make a separator and four do not, leading spaces are
  // skipped before the dashes, a single dash followed by text is no separator, and neither is an
  // empty line.
  const struct {
    Text line;
    bool separator;
  } cases[] = {
      {dashes, true},   {u"   " + dashes, true},  {u"-----", true}, {u"----", false},
      {u"casa", false}, {u"      - casa", false}, {u"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::to_utf8(c.line));
    window_->lsbOrdainak->Clear();
    // A plain first line puts the line under test at index 1.
    window_->lsbOrdainak->AddItem(u"x");
    window_->lsbOrdainak->AddItem(c.line);
    // Cleared so that only the double-click's calls are counted: one for putting a line into the
    // text, none for a separator.
    lookup().calls.clear();
    ASSERT_TRUE(User::choose(*window_->lsbOrdainak, 1));
    // Choosing a separator disables the to-text button; choosing any other line enables it.
    EXPECT_EQ(window_->cmdTesturaEraman->Enabled(), !c.separator);
    ASSERT_TRUE(User::double_click(*window_->lsbOrdainak, 1));
    EXPECT_EQ(lookup().calls.size(), c.separator ? 0u : 1u);
  }
}

TEST_F(WindowTest, TheListTakingTheFocusSelectsItsFirstLine) {
  open_document(u"Etxe.", 1069);
  open_window();
  window_->lsbOrdainak->AddItem(u"-----");
  window_->lsbOrdainak->AddItem(u"casa");
  // Enabled beforehand so that its turning off shows the focus handling also ran the choice rule
  // on the separator it selected.
  window_->cmdTesturaEraman->SetEnabled(true);
  ASSERT_TRUE(User::focus(*window_->lsbOrdainak));
  EXPECT_EQ(window_->lsbOrdainak->ListIndex(), 0);
  EXPECT_FALSE(window_->cmdTesturaEraman->Enabled());  // the click rule ran inside

  // With a line chosen nothing changes; an empty list stays empty.
  User::focus(*window_->cmdAdos);
  window_->lsbOrdainak->SetListIndex(1);
  User::focus(*window_->lsbOrdainak);
  EXPECT_EQ(window_->lsbOrdainak->ListIndex(), 1);
  window_->lsbOrdainak->Clear();
  User::focus(*window_->cmdAdos);
  User::focus(*window_->lsbOrdainak);
  // -1 means nothing is chosen: the focus rule does not select a line in an empty list.
  EXPECT_EQ(window_->lsbOrdainak->ListIndex(), -1);
}

TEST_F(WindowTest, HorizontalExtentFollowsTheWidestLine) {
  // Every unit is 100 twips wide, "h" 12.5: widths round halves to even.
  platform::forms::FixedWidthMeasurer measurer(100);
  measurer.set_width(u'h', 12.5);
  // The desktop measures list text with this measurer until it is reset at the end, so later tests
  // measure as usual.
  desktop_.set_measurer(&measurer);
  open_document(u"Etxe.", 1069);
  open_window();
  // Worked rows. Thirty x's measure 3000 twips, and 3000/15 = 200 is the extent sent. Two x's
  // measure 200, less than the running 3000, so nothing is sent. The comparison uses the unrounded
  // width, so "h" against a running 12 is sent, because 12.5 > 12.
  const struct {
    int32_t before;
    Text text;
    int32_t after;
    int32_t extent;  // -1: nothing sent
  } cases[] = {
      {0, Text(30, u'x'), 3000, 200},
      {3000, Text(30, u'x'), 3000, -1},  // as wide: nothing sent
      {3000, Text(2, u'x'), 3000, -1},
      {0, u"h", 12, 1},    // 12.5 to 12, 12/15 to 1
      {0, u"hhh", 38, 3},  // 37.5 to 38, 38/15 to 3
      {0, u"x", 100, 7},   // 100/15 = 6.67 to 7
      {12, u"h", 12, 1},   // 12 < 12.5 unrounded: sent, though 12 again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::to_utf8(c.text));
    // The extent is reset to 999 before each row, so a row that sends nothing is seen leaving 999.
    platform::user32::SendMessageA(window_->lsbOrdainak->hWnd(),
                                   platform::user32::LB_SETHORIZONTALEXTENT, 999, 0);
    // The running widest width in twips, passed by reference: the method both returns the new
    // widest and stores it here.
    int32_t running = c.before;
    EXPECT_EQ(window_->ordainen_kutxaren_tamaina_aldatu(running, c.text), c.after);
    EXPECT_EQ(running, c.after);
    EXPECT_EQ(window_->lsbOrdainak->horizontal_extent(), c.extent == -1 ? 999 : c.extent);
  }
  // The measurer is a local, so the desktop must drop the pointer before the test returns.
  desktop_.set_measurer(nullptr);
}

TEST_F(WindowTest, CategoryTooltipFollowsTheWordsLanguage) {
  open_document(u"Etxe.", 1069);
  open_window();
  // The same label gives different text for 1069 and 1034. A two-part label is expanded part by
  // part and the parts are joined by two spaces, each part in the language's own form where it has
  // one, so "s." stays "sustantivo" under 1069.
  const struct {
    Text label;
    int32_t language;
    Text tooltip;
  } cases[] = {
      {u"iz.", 1069, u"izena"},
      {u"adj.", 1069, u"adjektiboa"},
      {u"adj.", 1034, u"adjetivo"},
      {u"s. m.", 3082, u"sustantivo  masculino"},
      {u"s. m.", 1069, u"sustantivo  maskulinoa"},
      {u"ad. tr.", 1069, u"aditza  transitivo"},
  };
  for (const auto& c : cases) {
    window_->cmbKategoria->Clear();
    window_->cmbKategoria->AddItem(c.label);
    // The selected entry is the one whose label is expanded.
    window_->cmbKategoria->SetListIndex(0);
    // The tooltip text follows UnekoHizkuntza at the time of the call.
    UnekoHizkuntza = c.language;
    window_->KategoriarenArgibideaEzarri(*window_->cmbKategoria);
    EXPECT_EQ(window_->cmbKategoria->ToolTipText(), c.tooltip) << platform::to_utf8(c.label);
  }
}

TEST_F(WindowTest, ConsultTabEnablesTranslatingAndTrimsTheWord) {
  open_document(u"Etxe.", 1069);
  open_window();
  // Choosing the consult tab removes the sentence highlight, moves the focus to the word box, and
  // disables translating, web and the list until a word is typed.
  ASSERT_TRUE(User::choose(*window_->karpetak, kConsultTab));
  EXPECT_EQ(UnekoKarpeta, kConsultTab);
  EXPECT_THAT(lookup().calls, ElementsAre("NabarmentzeaKendu"));
  EXPECT_TRUE(window_->txtHitza->has_focus());
  EXPECT_FALSE(window_->cmdItzuli->Enabled());
  EXPECT_FALSE(window_->cmdWeb->Enabled());
  EXPECT_FALSE(window_->lsbOrdainak->Enabled());

  // Typing enables translating; emptying the box again changes nothing.
  window_->cmdWeb->SetEnabled(true);
  // Typed with surrounding spaces so the lookup below can show they are trimmed.
  ASSERT_TRUE(User::type(*window_->txtHitza, u"  etxe "));
  EXPECT_TRUE(window_->cmdItzuli->Enabled());
  EXPECT_FALSE(window_->cmdWeb->Enabled());
  window_->cmdWeb->SetEnabled(true);
  window_->txtHitza->SetText(u"");
  EXPECT_TRUE(window_->cmdItzuli->Enabled());
  EXPECT_TRUE(window_->cmdWeb->Enabled());

  // Enter in the word box presses the default button: the word without its spaces, Basque.
  window_->txtHitza->SetText(u"  etxe ");
  User::focus(*window_->txtHitza);
  lookup().calls.clear();
  // Enter reaches cmdItzuli because it is the form's default button, as
  // DesignTimeLayoutAndTabOrder pins.
  ASSERT_TRUE(User::press_enter(*window_));
  EXPECT_THAT(lookup().calls, ElementsAre("HitzaBilatu etxe 1069"));
  // A finished lookup disables translating, enables web and moves the focus to the clear button.
  EXPECT_FALSE(window_->cmdItzuli->Enabled());
  EXPECT_TRUE(window_->cmdWeb->Enabled());
  EXPECT_TRUE(window_->cmdGarbitu->has_focus());

  // The other direction: Spanish, the second line fuchsia; the results are not cleared.
  window_->lsbOrdainak->AddItem(u"casa");
  // Switching the direction re-enables translating and disables web, as typing a new word does.
  ASSERT_TRUE(User::click(*window_->optGazEus));
  EXPECT_TRUE(window_->cmdItzuli->Enabled());
  EXPECT_FALSE(window_->cmdWeb->Enabled());
  EXPECT_EQ(shown(*window_->imgMarra2), "marrafucsia2");
  EXPECT_EQ(window_->lsbOrdainak->ListCount(), 1);
  lookup().calls.clear();
  User::click(*window_->cmdItzuli);
  // The same word, now looked up with 1034.
  EXPECT_THAT(lookup().calls, ElementsAre("HitzaBilatu etxe 1034"));
  User::click(*window_->optEusGaz);
  EXPECT_EQ(shown(*window_->imgMarra2), "marraberdea2");

  // Clearing keeps the direction.
  User::click(*window_->optGazEus);
  // Clearing empties the word box and refocuses it, disables both buttons, and keeps the chosen
  // option.
  ASSERT_TRUE(User::click(*window_->cmdGarbitu));
  EXPECT_EQ(window_->txtHitza->Text(), u"");
  EXPECT_TRUE(window_->txtHitza->has_focus());
  EXPECT_TRUE(window_->optGazEus->Value());
  EXPECT_FALSE(window_->cmdItzuli->Enabled());
  EXPECT_FALSE(window_->cmdWeb->Enabled());
}

TEST_F(WindowTest, TheTabControlPassesItsFocusOn) {
  open_document(u"Etxe.", 1069);
  open_window();
  // Focusing the tab control hands the focus on: to the next-word button on the sentence tab, and
  // to the word box on the consult tab.
  ASSERT_TRUE(User::focus(*window_->karpetak));
  EXPECT_TRUE(window_->cmdHurrengoHitzera->has_focus());
  User::choose(*window_->karpetak, kConsultTab);
  // The focus is moved away first, so focusing the tab control again is a fresh focus event.
  User::focus(*window_->cmdAdos);
  ASSERT_TRUE(User::focus(*window_->karpetak));
  EXPECT_TRUE(window_->txtHitza->has_focus());

  // Back on the sentence tab: the focus to the next-word button, the sentence loaded again.
  lookup().calls.clear();
  // Returning to the sentence tab reloads even though the selection has not moved.
  ASSERT_TRUE(User::choose(*window_->karpetak, kSentenceTab));
  EXPECT_EQ(UnekoKarpeta, kSentenceTab);
  EXPECT_TRUE(window_->cmdHurrengoHitzera->has_focus());
  EXPECT_THAT(lookup().calls, ElementsAre("EsaldiaKargatu"));
}

TEST_F(WindowTest, ARepaintReloadsOnTheSentenceTabOnly) {
  open_document(u"Etxe zuria.", 1069);
  open_window();
  // Uncovering the window makes it repaint.
  ASSERT_TRUE(User::uncover(*window_));
  EXPECT_THAT(lookup().calls, ElementsAre("EsaldiaKargatu"));
  User::choose(*window_->karpetak, kConsultTab);
  lookup().calls.clear();
  User::uncover(*window_);
  // On the consult tab a repaint does no lookup and leaves the chosen tab as it is.
  EXPECT_THAT(lookup().calls, IsEmpty());
  EXPECT_EQ(window_->karpetak->Tab(), kConsultTab);
}

TEST_F(WindowTest, ErrorPolicyShowsTheFindDialogBoxOrTheUnexpectedErrorBox) {
  open_document(u"Etxe zuria.", 1069);
  open_window();
  // The unexpected-error text for number 13, built as show_unexpected_error builds it.
  const std::string unexpected =
      "Ustekabeko errorea gertatu da (13 zenbakia).\n"
      "Mesedez, jar zaitez harremanetan Durni enpresarekin\n(" +
      platform::to_utf8(support_email_address()) + ").";
  // Two rows: 13 gets the unexpected-error box, while 4605 gets the box about the find dialog
  // named in the test's name.
  for (const auto& [number, text] : {std::pair<int32_t, std::string>{13, unexpected},
                                     {4605,
                                      "Itxi ezazu mesedez Aurkitu edo Ordeztu "
                                      "elkarrizketa-koadroa."}}) {
    // Each row's lookup throws that row's number as a runtime error from Word.
    lookup().on_esaldia_kargatu = [number = number] {
      throw RuntimeError(number, u"Microsoft Word", u"failed");
    };
    boxes_.clear();
    // 13 % 5 = 3 and 4605 % 5 = 0, so each row moves the selection, and the once-per-selection
    // rule cannot hide the second row's box.
    WordAplikazioa->Selection()->SetRange(number % 5, number % 5);  // a selection of its own
    User::uncover(*window_);
    EXPECT_THAT(box_texts(), ElementsAre(text));
    // Both boxes carry the product caption and no icon.
    EXPECT_EQ(boxes_.boxes()[0].caption, u"Trobisk ZA/NO Hiztegia");
    EXPECT_EQ(boxes_.boxes()[0].icon, platform::MessageBoxIcon::kNone);
  }
}

TEST_F(WindowTest, AFailingReloadShowsItsBoxOncePerSelection) {
  open_document(u"Etxe zuria.", 1069);
  open_window();
  // Every reload fails while this hook is set.
  lookup().on_esaldia_kargatu = [] {
    throw RuntimeError(platform::host::kCommandNotAvailable, u"Microsoft Word", u"busy");
  };
  User::uncover(*window_);
  // Closing the box repaints the window: no second box while the selection has not moved.
  User::uncover(*window_);
  User::uncover(*window_);
  // One box and one lookup for three repaints: the failed selection is remembered and not tried
  // again.
  EXPECT_EQ(boxes_.boxes().size(), 1u);
  EXPECT_EQ(lookup().calls.size(), 1u);

  // A change of the selection reloads at the next repaint.
  WordAplikazioa->Selection()->SetRange(5, 5);
  User::uncover(*window_);
  EXPECT_EQ(boxes_.boxes().size(), 2u);
  // So does choosing the tab; and once the cause is gone, every repaint reloads again.
  lookup().on_esaldia_kargatu = nullptr;
  User::choose(*window_->karpetak, kConsultTab);
  User::choose(*window_->karpetak, kSentenceTab);
  lookup().calls.clear();
  User::uncover(*window_);
  User::uncover(*window_);
  // Two repaints give two reloads and no new box.
  EXPECT_THAT(lookup().calls, ElementsAre("EsaldiaKargatu", "EsaldiaKargatu"));
  EXPECT_EQ(boxes_.boxes().size(), 2u);
}

TEST_F(WindowTest, HelpStartsTheViewerOnTheHelpFileOfTheLanguage) {
  open_document(u"Etxe.", 1069);
  open_window();
  std::vector<std::vector<std::string>> started;
  int answer = 0;
  // Replaces the real start_program with a recorder. The value of answer is returned as the
  // start's errno, and 0 means the program started.
  window_->set_program_starter([&](const std::vector<std::string>& arguments) {
    started.push_back(arguments);
    return answer;
  });
  const std::string folder = platform::to_utf8(AddInKarpeta);
  ASSERT_TRUE(User::click(*window_->cmdLaguntza));
  User::click(*window_->cmdHizkuntzaAldatu);
  ASSERT_TRUE(User::click(*window_->cmdLaguntza));
  ASSERT_EQ(started.size(), 2u);
  // The viewer's argument vector is its own path followed by the help file of the interface
  // language, here the Basque file.
  EXPECT_THAT(started[0], ElementsAre(help_viewer_path(), folder + "/Trobisk_eusk.hlp"));
  EXPECT_THAT(started[1], ElementsAre(help_viewer_path(), folder + "/Trobisk_gazt.hlp"));
  EXPECT_THAT(box_texts(), IsEmpty());

  // A viewer that cannot be started, then a missing help file: a box each, in the language,
  // the first with the system's reason.
  answer = ENOENT;
  // The viewer cannot be started, so the box names the viewer's path and std::strerror's text for
  // the errno.
  User::click(*window_->cmdLaguntza);
  // With the Spanish help file removed, the next click fails before any start: started stays at 3,
  // which counts only the failed viewer start.
  std::filesystem::remove(folder + "/Trobisk_gazt.hlp");
  User::click(*window_->cmdLaguntza);
  EXPECT_EQ(started.size(), 3u);
  EXPECT_THAT(box_texts(), ElementsAre("No se ha podido abrir el visor de ayuda:\n" +
                                           help_viewer_path() + "\n" + std::strerror(ENOENT),
                                       "No se ha encontrado el archivo de ayuda:\n" + folder +
                                           "/Trobisk_gazt.hlp"));
  // The window goes on.
  EXPECT_TRUE(User::click(*window_->cmdHizkuntzaAldatu));
  // The window is back in the Basque interface, so the next box is in Basque.
  EXPECT_EQ(window_->cmdLaguntza->Caption(), u"Lag&untza");
  answer = EACCES;
  User::click(*window_->cmdLaguntza);
  ASSERT_EQ(box_texts().size(), 3u);
  EXPECT_EQ(box_texts()[2], "Ezin izan da laguntza-ikustailea abiarazi:\n" + help_viewer_path() +
                                "\n" + std::strerror(EACCES));
}

TEST_F(WindowTest, ClosingAndReopeningKeepsTheLanguageAndLoadsTheDesignTimeState) {
  open_document(u"Etxe.", 1069);
  open_window();
  User::click(*window_->cmdHizkuntzaAldatu);
  User::choose(*window_->karpetak, kConsultTab);
  User::click(*window_->optGazEus);
  window_->cmdLaguntza->SetEnabled(false);
  // Escape presses cmdAdos, the cancel button, and that unloads the window.
  ASSERT_TRUE(User::press_escape(*window_));
  EXPECT_FALSE(window_->Loaded());
  // The interface language outlives the unload.
  EXPECT_EQ(InterfazekoHizkuntza, kSpanishInterface);

  open_window();
  // Reopening shows the design-time controls (sentence tab, Basque-to-Spanish option, help and
  // translate enabled) yet keeps the Spanish captions.
  EXPECT_EQ(window_->karpetak->Tab(), kSentenceTab);
  EXPECT_EQ(window_->cmdAdos->Caption(), u"&Aceptar");
  EXPECT_TRUE(window_->optEusGaz->Value());
  EXPECT_TRUE(window_->cmdLaguntza->Enabled());
  EXPECT_TRUE(window_->cmdItzuli->Enabled());

  // The close box unloads it too.
  ASSERT_TRUE(User::close(*window_));
  EXPECT_FALSE(window_->Loaded());
}

TEST_F(WindowTest, DesignTimeLayoutAndTabOrder) {
  // Loaded directly, with no document, to see the form exactly as designed.
  window_->Load();
  std::vector<std::string> order;
  for (auto* control : window_->tab_order()) order.push_back(platform::to_utf8(control->Name()));
  // Each label sits in the tab order just before the control its access key focuses;
  // AccessKeysOfTheLabelsMoveTheFocusOn relies on this.
  EXPECT_THAT(order, ElementsAre("karpetak", "lblHitza", "txtHitza", "frameNorantza", "optEusGaz",
                                 "optGazEus", "cmdItzuli", "cmdGarbitu", "cmdAurrekoEsaldira",
                                 "cmdAurrekoHitzera", "cmdHurrengoHitzera", "cmdHurrengoEsaldira",
                                 "lblLema", "cmbLema", "lblKategoria", "cmbKategoria",
                                 "lblOrdainak", "lsbOrdainak", "cmdTesturaEraman", "cmdWeb",
                                 "cmdAdos", "cmdHizkuntzaAldatu", "lblKategoriaKop",
                                 "rtxtHitzaEtaIngurunea", "lblLemaKop", "cmdLaguntza"));
  // cmdItzuli answers Enter and cmdAdos answers Escape; other tests press both keys.
  EXPECT_EQ(window_->default_button(), &*window_->cmdItzuli);
  EXPECT_EQ(window_->cancel_button(), &*window_->cmdAdos);
  EXPECT_EQ(window_->lsbOrdainak->Font().name, u"Tahoma");
  EXPECT_EQ(window_->cmdHurrengoHitzera->Font().size, 9.75);
  EXPECT_EQ(window_->cmdHurrengoHitzera->Picture().width(), 20);
  EXPECT_EQ(window_->cmdHurrengoEsaldira->Picture().width(), 29);
  EXPECT_EQ(window_->imgTrobisk->Picture().width(), 131);
  EXPECT_EQ(window_->Icon().width(), 32);
  // The sentence picture starts empty; the picture rules rely on this for rows with no starting
  // picture.
  EXPECT_TRUE(window_->imgNorantzaEsaldia->Picture().empty());
  EXPECT_EQ(window_->imglstIrudiak->Count(), 10);
}

TEST_F(WindowTest, AccessKeysOfTheLabelsMoveTheFocusOn) {
  open_document(u"Etxe.", 1069);
  open_window();
  // Both targets are enabled first so the focus can land on them.
  window_->cmbLema->SetEnabled(true);
  window_->lsbOrdainak->SetEnabled(true);
  // 'l' is the access key of lblLema ("&Lema:"), and its focus passes to cmbLema, the next control
  // in the tab order.
  ASSERT_TRUE(User::press_access_key(*window_, u'l'));
  EXPECT_TRUE(window_->cmbLema->has_focus());
  // 'o' belongs to lblOrdainak in the Basque interface, and its focus passes on to lsbOrdainak.
  ASSERT_TRUE(User::press_access_key(*window_, u'o'));
  EXPECT_TRUE(window_->lsbOrdainak->has_focus());
}

}  // namespace
}  // namespace addin
