// Tests of the entry markup reader and the two label and item text functions.
#include "addin/core/entry_markup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace addin {
namespace {

using platform::T;
using platform::Text;

std::vector<Text> texts(std::initializer_list<const char*> items) {
  std::vector<Text> result;
  for (const char* item : items) result.push_back(T(item));
  return result;
}

// "label|text|homograph|first" for each sense.
std::vector<std::string> dump(const std::vector<Sense>& senses) {
  std::vector<std::string> lines;
  for (const Sense& s : senses) {
    lines.push_back(platform::to_ansi(s.label) + "|" + platform::to_ansi(s.text) + "|" +
                    std::to_string(s.homograph) + "|" + (s.first_of_homograph ? "first" : "-"));
  }
  return lines;
}

// "aeo|ams" then one "[eo1|ms1|item,item|lat|eo2|ms2]" for each block.
std::string dump(const SenseFields& f) {
  std::string out = platform::to_ansi(f.aeo) + "|" + platform::to_ansi(f.ams);
  for (const Block& b : f.blocks) {
    std::string items;
    for (const Text& item : b.items) items += (items.empty() ? "" : ",") + platform::to_ansi(item);
    if (b.items.size() == 1 && b.items[0].empty()) items = "<empty>";
    out += "[" + platform::to_ansi(b.km_eo1) + "|" + platform::to_ansi(b.km_ms1) + "|" + items +
           "|" + platform::to_ansi(b.lat) + "|" + platform::to_ansi(b.km_eo2) + "|" +
           platform::to_ansi(b.km_ms2) + "]";
  }
  return out;
}

TEST(ReadSensesTest, HomographsSensesAndLabels) {
  struct Case {
    const char* entry;
    std::vector<std::string> senses;
  } cases[] = {
      // A homograph begins with its first sense, without "<A>".
      {"X<KAT>x<A>Y<KAT>y<H>Z<KAT>z", {"X|x|0|first", "Y|y|0|-", "Z|z|1|first"}},
      {"", {}},
      // Empty pieces are no senses; an empty homograph holds none.
      {"<A>iz.<KAT>a<A><A>ad.<KAT>b<A>", {"iz.|a|0|first", "ad.|b|0|-"}},
      {"<H><H>iz.<KAT>a", {"iz.|a|2|first"}},
      // No "<KAT>": all label, empty sense text; a second "<KAT>" and what follows are ignored.
      {"iz.", {"iz.||0|first"}},
      {"iz.<KAT>a<KAT>b", {"iz.|a|0|first"}},
      {"<KAT>a", {"|a|0|first"}},
      // Tags are found without regard to letter case.
      {"iz.<kat>a<a>ad.<Kat>b<h>adb.<KAT>c", {"iz.|a|0|first", "ad.|b|0|-", "adb.|c|1|first"}},
      // The dictionary window's example: iz. x and ad. y, then a homograph that begins with iz. z.
      {"iz.<KAT>x<A>ad.<KAT>y<H>iz.<KAT>z", {"iz.|x|0|first", "ad.|y|0|-", "iz.|z|1|first"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dump(read_senses(T(c.entry))), c.senses) << c.entry;
  }
}

TEST(ReadSenseFieldsTest, FieldsBlocksAndItems) {
  struct Case {
    const char* sense_text;
    const char* fields;
  } cases[] = {
      // The texts a to i, each closed in turn by its tag.
      {"a<AEO>b<AMS>c<KM_EO1>d<KM_MS1>e<K>f<K>g<LAT>h<KM_EO2>i<KM_MS2>", "a|b[c|d|e,f|g|h|i]"},
      // The same in lower case.
      {"a<aeo>b<ams>c<km_eo1>d<km_ms1>e<k>f<k>g<lat>h<km_eo2>i<km_ms2>", "a|b[c|d|e,f|g|h|i]"},
      // A missing "<AEO>": the whole sense text is the AEO field.
      {"a<AMS>b<KM>c", "a<AMS>b<KM>c|"},
      {"", "|"},
      // A second "<AEO>": the text from it on is not read.
      {"a<AEO>b<AMS>c<AEO>d<AMS>e", "a|b[c|||||]"},
      // An empty block part has no blocks; "<KM>" alone gives two empty blocks.
      {"a<AEO>b<AMS>", "a|b"},
      {"<AEO><AMS><KM>", "|[|||||][|||||]"},
      // Two blocks.
      {"<AEO><AMS>c<KM_EO1><KM_MS1>e<K>g<LAT><KM_EO2><KM_MS2><KM>C<KM_EO1>D<KM_MS1>E<K>",
       "|[c||e|g||][C|D|E|||]"},
      // An item part without "<K>" holds no items and is read for the closing fields.
      {"<AEO><AMS>c<KM_EO1>d<KM_MS1>g<LAT>h<KM_EO2>i<KM_MS2>", "|[c|d||g|h|i]"},
      // An empty item, then closing fields that lack their tags.
      {"<AEO><AMS>c<KM_EO1>d<KM_MS1><K>g", "|[c|d|<empty>|g||]"},
      // A missing "<KM_EO1>": the field takes the whole block.
      {"<AEO><AMS>c<KM_MS1>e<K>", "|[c<KM_MS1>e<K>|||||]"},
      // Text after "<KM_MS2>" is ignored; so is a second "<LAT>".
      {"<AEO><AMS><KM_EO1><KM_MS1>e<K>g<LAT>h<LAT>x<KM_EO2>i<KM_MS2>rest", "|[||e|g|h|]"},
      {"<AEO><AMS><KM_EO1><KM_MS1>e<K>g<LAT>h<KM_EO2>i<KM_MS2>rest", "|[||e|g|h|i]"},
      // Inline marks are not structure.
      {"<B>a</B><AEO><I>b<AMS>", "<B>a</B>|<I>b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dump(read_sense_fields(T(c.sense_text))), c.fields) << c.sense_text;
  }
}

TEST(SplitSenseTextsTest, EmptyPiecesAreSkipped) {
  EXPECT_EQ(split_sense_texts(T("x<A>y<a>z")), texts({"x", "y", "z"}));
  EXPECT_EQ(split_sense_texts(T("<A>x<A><A>")), texts({"x"}));
  EXPECT_TRUE(split_sense_texts(T("")).empty());
}

TEST(EtiketakKenduTest, RemovesBoldAndItalicMarksInExactCase) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"<B>etxe</B> <I>casa<I>", "etxe</B> casa"},
      {"<b>etxe<i>", "<b>etxe<i>"},
      {"<B>", ""},
      {"<<B>I>x", "x"},  // "<B>" goes first, then the "<I>" that it leaves
  };
  for (const Case& c : cases) {
    Text text = T(c.in);
    EXPECT_EQ(EtiketakKendu(text), T(c.out)) << c.in;
    EXPECT_EQ(text, T(c.out));
  }
}

TEST(EuskalkiMarkakZuzenduTest, NormalisesTheFourQuotedMarks) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"iz. '(Ipar.)'", "iz. 'Ipar.'"},
      {"'(Heg.)' '(GN/Ipar.)' '(B/G)'", "'Heg.' 'GN/Ipar.' 'B/G'"},
      {"iz. (Ipar.)", "iz. (Ipar.)"},  // without its quotes the mark stays
      {"'(ipar.)' '(Bizk.)'", "'(ipar.)' '(Bizk.)'"},
  };
  for (const Case& c : cases) {
    Text label = T(c.in);
    EXPECT_EQ(EuskalkiMarkakZuzendu(label), T(c.out)) << c.in;
    EXPECT_EQ(label, T(c.out));
  }
}

}  // namespace
}  // namespace addin
