// The category abbreviations and their expansions.
#include "addin/windows/category_tooltip.h"

#include <string_view>

namespace addin {
namespace {

struct Expansion {
  std::u16string_view abbreviation;
  std::u16string_view text;
};

// Written out in every tooltip, in this order. A leading space is part of the expansion.
constexpr Expansion kCommon[] = {
    {u"ad.", u"aditza"},
    {u"adb.", u"adberbioa"},
    {u"banatz.", u"banatzailea"},
    {u"erak.", u"erakuslea"},
    {u"gald.", u"galdetzailea"},
    {u"iz.", u"izena"},
    {u"izlag.", u"izenlaguna"},
    {u"izond.", u"izenondoa"},
    {u"izord.", u"izenordaina"},
    {u"junt.", u"juntagailua"},
    {u"lok.", u"lokailua"},
    {u"mend.", u"menderagailua"},
    {u"onom.", u"onomatopeia"},
    {u"ord.", u"zenbaki ordinala"},
    {u"partik.", u"partikula"},
    {u"postp.", u"postposizioa"},
    {u"zenbtz.", u"zenbatzaile"},
    {u"orok.", u" orokorra"},
    {u"zehazt.", u" zehaztua"},
    {u"zehaztgb.", u" zehaztugabea"},
    {u"adv.", u"adverbio"},
    {u"conj.", u"conjunción"},
    {u"prep.", u"preposición"},
    {u"pron.", u"pronombre"},
    {u"s.", u"sustantivo"},
    {u"n.", u" neutro"},
    {u"v.", u"verbo"},
    {u"aux.", u" auxiliar"},
    {u"prnl.", u" pronominal"},
    {u"intr.", u" intransitivo"},
    {u"tr.", u" transitivo"},
};

// Written out last, in the word's language.
constexpr Expansion kBasque[] = {
    {u"adj.", u"adjektiboa"},      {u"det.", u"determinatzailea"}, {u"f.", u" femeninoa"},
    {u"interj.", u"interjekzioa"}, {u"m.", u" maskulinoa"},
};
constexpr Expansion kSpanish[] = {
    {u"adj.", u"adjetivo"},        {u"det.", u"determinante"}, {u"f.", u" femenino"},
    {u"interj.", u"interjección"}, {u"m.", u" masculino"},
};

// Replaces every occurrence of `from` in `text` by `to`, left to right, without looking again
// at what was written.
void replace_all(platform::Text& text, std::u16string_view from, std::u16string_view to) {
  for (size_t at = text.find(from); at != platform::Text::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

}  // namespace

platform::Text category_tooltip(const platform::Text& label, bool basque_word) {
  platform::Text text = label;
  for (const Expansion& expansion : kCommon)
    replace_all(text, expansion.abbreviation, expansion.text);
  for (const Expansion& expansion : basque_word ? kBasque : kSpanish) {
    replace_all(text, expansion.abbreviation, expansion.text);
  }
  return text;
}

}  // namespace addin
