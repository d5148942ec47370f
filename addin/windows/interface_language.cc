// The dictionary window's interface language: the language button, and applying a language to
// the window's texts, direction pictures and message line.
#include "addin/windows/dictionary_window.h"

#include "addin/windows/interface_texts.h"
#include "addin/windows/window_state.h"

namespace addin {

using platform::Text;

void frmInformazioGehiago::cmdHizkuntzaAldatu_Click() {
  int16_t language =
      InterfazekoHizkuntza != kBasqueInterface ? kBasqueInterface : kSpanishInterface;
  InterfazekoHizkuntzaEzarri(language);
  InterfazekoHizkuntza = language;
}

void frmInformazioGehiago::InterfazekoHizkuntzaEzarri(int16_t& hizk) {
  const InterfaceTexts& texts = interface_texts(hizk);
  karpetak->SetTabCaption(kSentenceTab, Text(texts.sentence_tab));
  karpetak->SetTabCaption(kConsultTab, Text(texts.consult_tab));
  lblKategoria->SetCaption(Text(texts.lblKategoria));
  lblOrdainak->SetCaption(Text(texts.lblOrdainak));
  cmdTesturaEraman->SetCaption(Text(texts.cmdTesturaEraman));
  cmdAdos->SetCaption(Text(texts.cmdAdos));
  cmdLaguntza->SetCaption(Text(texts.cmdLaguntza));
  cmdHizkuntzaAldatu->SetCaption(Text(texts.cmdHizkuntzaAldatu));
  lblHitza->SetCaption(Text(texts.lblHitza));
  cmdItzuli->SetCaption(Text(texts.cmdItzuli));
  cmdGarbitu->SetCaption(Text(texts.cmdGarbitu));
  cmdAurrekoEsaldira->SetToolTipText(Text(texts.cmdAurrekoEsaldira_tip));
  cmdAurrekoHitzera->SetToolTipText(Text(texts.cmdAurrekoHitzera_tip));
  cmdHurrengoHitzera->SetToolTipText(Text(texts.cmdHurrengoHitzera_tip));
  cmdHurrengoEsaldira->SetToolTipText(Text(texts.cmdHurrengoEsaldira_tip));

  // The sentence picture stays Basque to Spanish only when it showed that direction in the
  // other language; anything else becomes Spanish to Basque.
  const InterfaceTexts& other =
      interface_texts(hizk == kSpanishInterface ? kBasqueInterface : kSpanishInterface);
  if (imgNorantzaEsaldia->Picture().Handle() == picture(other.basque_spanish_picture).Handle()) {
    imgNorantzaEsaldia->SetPicture(picture(texts.basque_spanish_picture));
    imgMarra1->SetPicture(picture(u"marraberdea1"));
    imgMarra2->SetPicture(picture(u"marraberdea2"));
  } else {
    imgNorantzaEsaldia->SetPicture(picture(texts.spanish_basque_picture));
    imgMarra1->SetPicture(picture(u"marrafucsia1"));
    imgMarra2->SetPicture(picture(u"marrafucsia2"));
  }

  imgeuskaragaztelaniaKontsulta->SetPicture(picture(texts.basque_spanish_picture));
  imggaztelaniaeuskaraKontsulta->SetPicture(picture(texts.spanish_basque_picture));

  if (!lsbOrdainak->Enabled() && lsbOrdainak->ListCount() > 0) {
    lsbOrdainak->Clear();
    lsbOrdainak->AddItem(Text(texts.not_found_line));
  }
  // The help file of the language is what the help button opens (cmdLaguntza_Click).
}

}  // namespace addin
