// The entry markup reader: nested cuts, one level of the markup at a time.
#include "entry_markup.h"

#include "text_cuts.h"

namespace addin {
namespace {

using platform::Text;

// One closing tag read off the front of a unit: the field before the tag, and the rest of the
// unit up to the tag's second occurrence (empty when the tag is missing).
struct Closed {
  Text field;
  Text rest;
};

Closed close_field(std::u16string_view unit, std::u16string_view tag) {
  std::vector<Text> pieces = cut_ignoring_case(unit, tag);
  Closed closed;
  if (pieces.size() > 0) closed.field = std::move(pieces[0]);
  if (pieces.size() > 1) closed.rest = std::move(pieces[1]);
  return closed;
}

Block read_block(std::u16string_view block_text) {
  Block block;
  Closed eo1 = close_field(block_text, u"<KM_EO1>");
  block.km_eo1 = std::move(eo1.field);
  Closed ms1 = close_field(eo1.rest, u"<KM_MS1>");
  block.km_ms1 = std::move(ms1.field);

  std::vector<Text> item_part = cut_ignoring_case(ms1.rest, u"<K>");
  Text closing;
  if (!item_part.empty()) {
    closing = std::move(item_part.back());
    item_part.pop_back();
  }
  block.items = std::move(item_part);

  Closed lat = close_field(closing, u"<LAT>");
  block.lat = std::move(lat.field);
  Closed eo2 = close_field(lat.rest, u"<KM_EO2>");
  block.km_eo2 = std::move(eo2.field);
  block.km_ms2 = close_field(eo2.rest, u"<KM_MS2>").field;
  return block;
}

}  // namespace

std::vector<Sense> read_senses(std::u16string_view entry_text) {
  std::vector<Sense> senses;
  std::vector<Text> homographs = cut_ignoring_case(entry_text, u"<H>");
  for (size_t h = 0; h < homographs.size(); ++h) {
    bool first = true;
    for (Text& piece : cut_ignoring_case(homographs[h], u"<A>")) {
      if (piece.empty()) continue;
      Closed kat = close_field(piece, u"<KAT>");
      senses.push_back(Sense{std::move(kat.field), std::move(kat.rest), static_cast<int>(h), first});
      first = false;
    }
  }
  return senses;
}

SenseFields read_sense_fields(std::u16string_view sense_text) {
  SenseFields fields;
  Closed aeo = close_field(sense_text, u"<AEO>");
  fields.aeo = std::move(aeo.field);
  Closed ams = close_field(aeo.rest, u"<AMS>");
  fields.ams = std::move(ams.field);
  for (const Text& block_text : cut_ignoring_case(ams.rest, u"<KM>")) {
    fields.blocks.push_back(read_block(block_text));
  }
  return fields;
}

std::vector<Text> split_sense_texts(std::u16string_view joined) {
  std::vector<Text> texts;
  for (Text& piece : cut_ignoring_case(joined, u"<A>")) {
    if (!piece.empty()) texts.push_back(std::move(piece));
  }
  return texts;
}

Text EtiketakKendu(Text& text) {
  text = replace_all(replace_all(text, u"<B>", u""), u"<I>", u"");
  return text;
}

Text EuskalkiMarkakZuzendu(Text& label) {
  static constexpr std::u16string_view kMarks[][2] = {
      {u"'(Ipar.)'", u"'Ipar.'"},
      {u"'(Heg.)'", u"'Heg.'"},
      {u"'(GN/Ipar.)'", u"'GN/Ipar.'"},
      {u"'(B/G)'", u"'B/G'"},
  };
  for (const auto& mark : kMarks) label = replace_all(label, mark[0], mark[1]);
  return label;
}

}  // namespace addin
