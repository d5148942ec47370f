// Reads the markup of a dictionary entry text into its senses, and a sense text into its
// fields, blocks and items. Both displays of a lookup (the popup and the dictionary window)
// read entries through this one reader. Every text is readable: missing closing tags and
// empty pieces have fixed readings, and nothing here fails.
//
//   entry text  = homograph { "<H>" homograph }
//   homograph   = sense { "<A>" sense }                 (empty pieces are no sense)
//   sense       = category label "<KAT>" sense text
//   sense text  = AEO "<AEO>" AMS "<AMS>" block part
//   block part  = block { "<KM>" block }
//   block       = KM_EO1 "<KM_EO1>" KM_MS1 "<KM_MS1>" { item "<K>" }
//                 LAT "<LAT>" KM_EO2 "<KM_EO2>" KM_MS2 "<KM_MS2>"
//
// Tags are found without regard to letter case. A closing tag is read once in its unit: from
// its second occurrence on the unit's text is ignored, as is text after "<KM_MS2>". When a
// closing tag is missing, the field before it takes the rest of its unit and every later
// field of the unit is empty.
#ifndef ZZ_ADDIN_CORE_ENTRY_MARKUP_H_
#define ZZ_ADDIN_CORE_ENTRY_MARKUP_H_

#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace addin {

struct Sense {
  platform::Text label;             // the category label, as written
  platform::Text text;              // the sense text, still in markup
  int homograph = 0;                // position of its homograph among the entry's "<H>" pieces
  bool first_of_homograph = false;  // the first sense read from its homograph
};

struct Block {
  platform::Text km_eo1;
  platform::Text km_ms1;
  std::vector<platform::Text> items;
  platform::Text lat;
  platform::Text km_eo2;
  platform::Text km_ms2;
};

struct SenseFields {
  platform::Text aeo;
  platform::Text ams;
  std::vector<Block> blocks;  // none for an empty block part
};

// Returns the senses of all homographs of `entry_text`, in order.
std::vector<Sense> read_senses(std::u16string_view entry_text);

// Returns the fields, blocks and items of `sense_text`.
SenseFields read_sense_fields(std::u16string_view sense_text);

// Returns the sense texts of `joined`, sense texts joined by "<A>" (found without regard to
// letter case); empty pieces are skipped.
std::vector<platform::Text> split_sense_texts(std::u16string_view joined);

// Removes every "<B>", then every "<I>" (exact case) from `text`; returns the result, which
// `text` also holds afterwards.
platform::Text EtiketakKendu(platform::Text& text);

// Writes the four quoted dialect marks "'(Ipar.)'", "'(Heg.)'", "'(GN/Ipar.)'" and "'(B/G)'" of
// `label` without their parentheses (exact case, in this order); returns the result, which
// `label` also holds afterwards.
platform::Text EuskalkiMarkakZuzendu(platform::Text& label);

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_ENTRY_MARKUP_H_
