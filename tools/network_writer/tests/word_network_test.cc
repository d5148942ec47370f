// Checks of the word-list front end: parsing, the compiled transducer's paths and sharing,
// and its standard and compacted encodings read back.
#include "tools/network_writer/word_network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "lemmatizer_library/reader/tests/reader_testing.h"
#include "tools/network_writer/compacted_block.h"
#include "tools/network_writer/lookup_bounds.h"
#include "tools/network_writer/object_writer.h"
#include "tools/network_writer/standard_arcs.h"
#include "tools/network_writer/tests/fixtures.h"
#include "tools/network_writer/word_list.h"

namespace network_writer {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The input mixes CRLF and LF line ends and holds an empty line; the empty line gives no entry,
// and the CR does not stay in "IZE/etxe".
TEST(WordList, ReadsFormsAndAnalyses) {
  const std::vector<WordEntry> entries =
      parse_word_list("etxe\tIZE/etxe\r\n\netxeak\tIZE/etxe\netxe\tADJ/etxe");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].surface, "etxe");
  EXPECT_EQ(entries[0].analysis, "IZE/etxe");
  EXPECT_EQ(entries[1].surface, "etxeak");
  EXPECT_EQ(entries[2].analysis, "ADJ/etxe");
}

TEST(WordList, RefusesMalformedLinesNamingThem) {
  const struct {
    std::string_view text;
    const char* message;
  } cases[] = {
      {"a\tA\nb\n", "word list line 2: no TAB between form and analysis: \"b\""},
      {"a\tA\tB\n", "word list line 1: more than one TAB: \"a\\tA\\tB\""},
      {"\tA\n", "word list line 1: empty form: \"\\tA\""},
      {"a\tA\n\nb\t\r\n", "word list line 3: empty analysis: \"b\\t\""},
      {std::string_view("a\0\tA", 4), "word list line 1: a 0 byte: \"a\\x00\\tA\""},
  };
  for (const auto& c : cases) {
    try {
      parse_word_list(c.text);
      // Reached only when parse_word_list accepted a malformed text.
      ADD_FAILURE() << c.text;
    } catch (const WriteError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  // An empty entry list cannot be compiled.
  EXPECT_THROW(compile_word_network({}), WriteError);
}

TEST(WordList, AnalysesWithoutATagAreRefusedAndWordsOutsideTheNotationNamed) {
  const std::vector<WordEntry> entries =
      parse_word_list("etxe\tIZE/etxe\nEtxe\tIZE/etxe\n9etxe\tIZE/Etxe\netxe\tIZE/a/b\n");
  EXPECT_NO_THROW(check_analyses(entries));
  EXPECT_EQ(entries[1].line, 2u);
  EXPECT_THAT(notation_warnings(entries),
              ElementsAre("word list line 2: the form \"Etxe\" is not in the lemmatizer "
                          "notation, so no lookup asks for it (written so, it is \"9etxe\")",
                          "word list line 3: the lemma \"Etxe\" is not in the lemmatizer "
                          "notation, so no lookup finds it (written so, it is \"9etxe\")"));
  try {
    check_analyses(parse_word_list("etxe\tIZE/etxe\n\netxea\tIZEetxe\n"));
    ADD_FAILURE() << "no error";
  } catch (const WriteError& error) {
    EXPECT_STREQ(error.what(),
                 "word list line 3: no \"/\" between the category tag and the lemma: "
                 "\"etxea\\tIZEetxe\"");
  }
}

TEST(WordNetwork, LowerSideIsTheFormUpperSideTheAnalysis) {
  const Network network = compile_word_network(parse_word_list(
      "etxe\tIZE/etxe\netxeak\tIZE/etxe\netxe\tADJ/etxe\nab\tab\netxe\tIZE/etxe\n"));
  EXPECT_THAT(lookup_analyses(network, "etxe"), ElementsAre("IZE/etxe", "ADJ/etxe"));
  EXPECT_THAT(lookup_analyses(network, "etxeak"), ElementsAre("IZE/etxe"));
  EXPECT_THAT(lookup_analyses(network, "ab"), ElementsAre("ab"));
  // "etx" is a prefix of a form but ends on a state that is not final, and the empty word stops at
  // the root, which is not final either.
  EXPECT_THAT(lookup_analyses(network, "etx"), IsEmpty());
  EXPECT_THAT(lookup_analyses(network, ""), IsEmpty());
}

TEST(WordNetwork, LabelsPairTheTextsWithEpsilonOnTheShorterSide) {
  // "abc\ta" pairs a:a, then EPSILON above b and c; "b\tbcd" pairs b:b, then c and d above
  // EPSILON. Each label is {upper, lower}, so EPSILON above b gives {0, 3}.
  const Network network = compile_word_network(parse_word_list("abc\ta\nb\tbcd\n"));
  // Atoms a, b, c, d are 2 to 5; a:a and b:b are written with equal components.
  std::set<std::vector<int32_t>> labels(network.alphabet.labels.begin(),
                                        network.alphabet.labels.end());
  EXPECT_EQ(labels,
            (std::set<std::vector<int32_t>>{{2, 2}, {0, 3}, {0, 4}, {3, 3}, {4, 0}, {5, 0}}));
  EXPECT_EQ(network.alphabet.arity, 2);
  EXPECT_EQ(network.alphabet.atoms.element_type, -3);
  // The four atoms are the bytes a to d, the only ones the labels use.
  EXPECT_EQ(network.alphabet.atoms.items.size(), 4u);
}

TEST(WordNetwork, SharesEqualSubtreesAndStaysDeterministic) {
  // Trie: root, (X,a), (X,c), and below each (0,b) to a leaf: 5 nodes, 3 shared states.
  const Network network = compile_word_network(parse_word_list("ab\tX\ncb\tX\n"));
  // The two leaves have the same signature, and so do the (X,a) and (X,c) nodes, which each have
  // one (0,b) arc to a leaf: 3 states, with 2 arcs from the root and 1 from the shared node.
  EXPECT_EQ(network.states.size(), 3u);
  EXPECT_EQ(arc_count(network), 3);
  // A repeated label index on the arcs of one state would make the network nondeterministic.
  for (const State& state : network.states) {
    std::set<int32_t> labels;
    for (const Arc& arc : state.arcs) EXPECT_TRUE(labels.insert(arc.label).second);
  }
}

TEST(WordNetwork, EveryFormGivesExactlyItsAnalyses) {
  const std::vector<WordEntry> entries = random_entries(3000);
  // Duplicate analyses of a form merge in the set, matching the single path that repeated entries
  // give.
  std::map<std::string, std::set<std::string>> expected;
  for (const WordEntry& entry : entries) expected[entry.surface].insert(entry.analysis);
  const Network network = compile_word_network(entries);
  for (const auto& [form, analyses] : expected) {
    const std::vector<std::string> found = lookup_analyses(network, form);
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), analyses) << form;
    // Comparing sizes as well as sets catches an analysis that is delivered twice.
    EXPECT_EQ(found.size(), analyses.size()) << form;
  }
  EXPECT_THAT(lookup_analyses(network, "q"), IsEmpty());
}

// The network file of a large word network, read by the lemmatizer's reader: the same states
// and arcs, numbered depth first.
TEST(WordNetwork, StandardArcsReadBackIntoTheSameNetwork) {
  const Network network = compile_word_network(random_entries(3000));
  // The network is written into a file by itself and loaded with the reader's test helpers;
  // errors() explains a failed load.
  const fst::testing::LoadedFile loaded(fst::testing::file_of({network}));
  ASSERT_FALSE(loaded.failed()) << loaded.errors();
  EXPECT_EQ(fst::testing::states_text(loaded.network()),
            fst::testing::expected_states_text(network));
  // The reader's arc count must equal the number of arcs that compile_word_network built.
  EXPECT_EQ(loaded.network()->arc_count, arc_count(network));
}

TEST(WordNetwork, MostUsedLabelsComeFirst) {
  const Network network = compile_word_network(random_entries(3000));
  // The use count of each label index is gathered from every arc; compile_word_network sorts
  // labels by falling count, and ties go by pair key, which is not checked here.
  std::vector<int64_t> uses(network.alphabet.labels.size());
  for (const State& state : network.states) {
    for (const Arc& arc : state.arcs) ++uses[arc.label];
  }
  for (size_t i = 1; i < uses.size(); ++i) EXPECT_GE(uses[i - 1], uses[i]);
}

}  // namespace
}  // namespace network_writer
