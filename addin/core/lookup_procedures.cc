// The lookup procedures of the add-in's lookup road.
#include "addin/core/lookup_procedures.h"

#include "addin/core/addin_errors.h"
#include "addin/core/itzdic03klind.h"
#include "addin/core/languages.h"
#include "addin/core/lemmatizer_bindings.h"
#include "addin/core/module_state.h"
#include "addin/core/notation.h"
#include "addin/core/start_up_causes.h"
#include "addin/core/text_cuts.h"
#include "platform/errors/traps.h"
#include "platform/msgbox/message_box.h"

namespace addin {

using platform::Text;

namespace {

// Returns the bare text of the lemmatizer of UnekoHizkuntza for `word`, its counted NUL dropped.
Text lemmatize(const Text& word) {
  Text result;
  if (EuskaraDa(UnekoHizkuntza)) {
    result = replace_all(eus_lema_lortu(word), u"ñ", u"8");
  } else {
    result = gaz_lema_lortu(word);
  }
  if (result.empty()) {
    raise(kInvalidCall);
  }
  result.pop_back();
  return result;
}

// Returns the analyses of one spelling followed by its EDL item.
Text analyses_with_spelling(const Text& spelling) {
  const Text analyses = lemmatize(spelling);
  if (analyses == kNoLemmaFound) return u"EDL/" + spelling;
  return analyses + u",EDL/" + spelling;
}

// Shows `text` in a box with an OK button, no icon and the product title.
void show_box(std::u16string_view text) {
  platform::show_message_box(platform::MessageBox{Text(text), Text(ProduktuIzenburua)});
}

}  // namespace

Text LemakLortu(const Text& word) {
  const Text lower = Kodetu(platform::to_lower(word));
  const Text first = analyses_with_spelling(lower);
  return first + u"," + analyses_with_spelling(u"9" + lower);
}

Text HitzarenItzulpena(const Text& lemma) {
  Text entry_text;
  platform::run_ending_silently([&] {
    const Text direction = EuskaraDa(UnekoHizkuntza) ? u"1" : u"2";
    entry_text = ItzulpenaNorantzan(lemma, direction);
  });
  return entry_text;
}

Text ItzulpenaNorantzan(const Text& lemma, const Text& direction) {
  const Text record = HiztegiIndizea().itzulpena(lemma, direction);
  if (record == u"0") return Text();
  const std::vector<Text> fields = cut(record, u"\t");
  if (fields.size() < 2) {
    raise(kSubscriptOutOfRange);
  }
  return fields[1];
}

void LematizatzaileakKargatu() {
  // Every answer but 0 is success, also one that a 16-bit integer cannot hold.
  const Text basque_network = add_in_file(u"mrfbsq03.fst");
  if (eus_hasieratu(basque_network) == 0) {
    report_load_failure({basque_network}, u"the Basque lemmatizer did not load this network file");
    show_box(u"***********ERROREA EUSKAL LEXIKOAN*************");
  }
  const Text spanish_network = add_in_file(u"mrfspn03.fst");
  if (gaz_hasieratu(spanish_network) == 0) {
    report_load_failure({spanish_network},
                        u"the Spanish lemmatizer did not load this network file");
    show_box(u"***********ERROREA GAZTELANIA LEXIKOAN*************");
  }
}

void LematizatzaileakAskatu() {
  if (eus_berreskuratu() != 1) show_box(u"Errorea euskal lexikoa berreskuratzean");
  if (gaz_berreskuratu() != 1) show_box(u"Errorea gaztelania lexikoa berreskuratzean");
}

}  // namespace addin
