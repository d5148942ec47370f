// Renders stored sense texts into translation lines, reading them with the entry markup reader.
#include "addin/windows/translation_lines.h"

#include "addin/core/entry_markup.h"
#include "addin/core/text_cuts.h"

namespace addin {

namespace {

using platform::Text;

// Two sense texts are separated by 116 "-"; two blocks get three more spaces in front, which lines
// that separator up with the block's indented fields.
const Text kSenseSeparatorLine(116, u'-');
const Text kBlockSeparatorLine = u"   " + kSenseSeparatorLine;
constexpr std::u16string_view kFieldIndent = u"   ";
constexpr std::u16string_view kItemIndent = u"      ";

void add_field(std::vector<TranslationLine>& lines, std::u16string_view indent, const Text& field) {
  if (!field.empty()) lines.push_back({Text(indent) + field});
}

void add_block(std::vector<TranslationLine>& lines, const Block& block) {
  add_field(lines, kFieldIndent, block.km_eo1);
  add_field(lines, kFieldIndent, block.km_ms1);
  // Items bypass add_field, so an empty item still gives a line, made of the six indent spaces
  // alone.
  for (const Text& item : block.items) lines.push_back({Text(kItemIndent) + item});
  add_field(lines, kFieldIndent, block.lat);
  add_field(lines, kFieldIndent, block.km_eo2);
  add_field(lines, kFieldIndent, block.km_ms2);
}

}  // namespace

std::vector<TranslationLine> translation_lines(std::u16string_view stored) {
  std::vector<TranslationLine> lines;
  // Homograph boundaries are rendered like sense boundaries.
  const std::vector<Text> sense_texts = split_sense_texts(replace_all(stored, u"<H>", u"<A>"));
  for (size_t i = 0; i < sense_texts.size(); ++i) {
    // A separator goes before every sense text but the first, flagged so that the list's width
    // measurement skips it; three sense texts give two separators.
    if (i > 0) lines.push_back({kSenseSeparatorLine, true});
    const SenseFields fields = read_sense_fields(sense_texts[i]);
    // An empty indent leaves the sense-level fields at the left margin.
    add_field(lines, u"", fields.aeo);
    add_field(lines, u"", fields.ams);
    for (size_t j = 0; j < fields.blocks.size(); ++j) {
      // Blocks are separated within one sense text only; the separator between sense texts already
      // stands between blocks of different senses.
      if (j > 0) lines.push_back({kBlockSeparatorLine, true});
      add_block(lines, fields.blocks[j]);
    }
  }
  return lines;
}

}  // namespace addin
