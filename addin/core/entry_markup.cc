// The entry markup reader: nested cuts, one level of the markup at a time.
#include "addin/core/entry_markup.h"

#include <initializer_list>

#include "addin/core/text_cuts.h"

namespace addin {
namespace {

using platform::Text;

// A field of a unit and the tag that closes it.
struct ClosedField {
  std::u16string_view tag;
  Text* field;
};

// Reads `fields` off the front of `unit`, each closed in turn by its tag, and returns the text
// after the last tag. A tag is read once: its unit ends at its second occurrence. When a tag is
// missing, its field takes the rest of the unit and the later fields are empty.
Text read_closed_fields(std::u16string_view unit, std::initializer_list<ClosedField> fields) {
  Text rest(unit);
  for (const ClosedField& closed : fields) {
    std::vector<Text> pieces = cut_ignoring_case(rest, closed.tag);
    *closed.field = pieces.size() > 0 ? std::move(pieces[0]) : Text();
    rest = pieces.size() > 1 ? std::move(pieces[1]) : Text();
  }
  return rest;
}

Block read_block(std::u16string_view block_text) {
  Block block;
  std::vector<Text> item_part = cut_ignoring_case(
      read_closed_fields(block_text, {{u"<KM_EO1>", &block.km_eo1}, {u"<KM_MS1>", &block.km_ms1}}),
      u"<K>");
  // Every piece but the last is an item; the last holds the three closing fields.
  Text closing;
  if (!item_part.empty()) {
    closing = std::move(item_part.back());
    item_part.pop_back();
  }
  block.items = std::move(item_part);
  read_closed_fields(
      closing,
      {{u"<LAT>", &block.lat}, {u"<KM_EO2>", &block.km_eo2}, {u"<KM_MS2>", &block.km_ms2}});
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
      Sense sense;
      sense.text = read_closed_fields(piece, {{u"<KAT>", &sense.label}});
      sense.homograph = static_cast<int>(h);
      sense.first_of_homograph = first;
      senses.push_back(std::move(sense));
      first = false;
    }
  }
  return senses;
}

SenseFields read_sense_fields(std::u16string_view sense_text) {
  SenseFields fields;
  const Text block_part =
      read_closed_fields(sense_text, {{u"<AEO>", &fields.aeo}, {u"<AMS>", &fields.ams}});
  for (const Text& block_text : cut_ignoring_case(block_part, u"<KM>")) {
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
