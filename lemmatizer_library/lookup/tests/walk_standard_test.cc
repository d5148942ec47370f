// Tests of the lookup on standard networks: order and multiplicity of results, EPSILON arcs,
// OTHER, the wildcard with its blocking marks, the star, and the path limit.
#include "lemmatizer_library/lookup/walk_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/property.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"
#include "lemmatizer_library/lookup/apply_network.h"
#include "lemmatizer_library/lookup/parse_word.h"
#include "lemmatizer_library/lookup/tests/lookup_test_fixture.h"

namespace fst::testing {
namespace {

using Texts = std::vector<std::string>;

class WalkStandardTest : public LookupTest {};

TEST_F(WalkStandardTest, ResultsComeDepthFirstInArcOrderAndNothingIsMerged) {
  NetSpec described;
  const int s1 = described.add_state(true);
  described.add_arc(0, symbol("a"), s1);
  described.add_arc(s1, label("Y", ""), described.add_state(true));  // tried after s1 delivers
  described.add_arc(0, label("Z", "a"), described.add_state(true));
  described.add_path({label("Z", "a")});  // the same text by another path
  const LOOKUP_RECORD* record = load(make_standard(described));
  EXPECT_EQ(lookup(record, "a"), (Texts{"a", "aY", "Z", "Z"}));
  EXPECT_EQ(RESULT_COUNT(), 4);
  EXPECT_EQ(lookup(record, "b"), Texts{});
}

TEST_F(WalkStandardTest, TheEmptyWordNeedsAFinalStartOrAnEpsilonPathToAFinalState) {
  NetSpec final_start;
  final_start.final[0] = true;
  EXPECT_EQ(lookup(load(make_standard(final_start)), ""), Texts{""});

  NetSpec epsilon_chain;
  const int middle = epsilon_chain.add_state();
  epsilon_chain.add_arc(0, label("E", ""), middle);
  epsilon_chain.add_arc(middle, label("F", ""), epsilon_chain.add_state(true));
  epsilon_chain.add_path({symbol("a")});
  EXPECT_EQ(lookup(load(make_standard(epsilon_chain)), ""), Texts{"EF"});

  NetSpec neither;
  neither.add_path({symbol("a")});
  EXPECT_EQ(lookup(load(make_standard(neither)), ""), Texts{});
}

TEST_F(WalkStandardTest, UnknownSymbolsMatchOnlyArcsWhoseLowerSideIsOther) {
  NetSpec described;
  described.add_path({label("N", "?")});
  described.add_path({symbol("a")});
  const LOOKUP_RECORD* record = load(make_standard(described));
  EXPECT_EQ(lookup(record, "x"), Texts{"N"});
  EXPECT_EQ(lookup(record, "a"), Texts{"a"});
  EXPECT_EQ(lookup(record, "xy"), Texts{});
}

NetSpec wildcard_spec() {
  NetSpec described;
  for (LabelId id :
       {symbol("a"), symbol("1"), symbol("#"), label("5", "b"), label("c", "2"), label("E", "")}) {
    described.add_path({id});
  }
  return described;
}

TEST_F(WalkStandardTest, TheWildcardMatchesEveryArcWhoseUpperSideIsNotBlocking) {
  const LOOKUP_RECORD* record = load(make_standard(wildcard_spec()));
  EXPECT_EQ(lookup(record, "&"), (Texts{"a", "c"}));
}

// A sequence of strings as the network's property "BLOCKING-SYMBOLS".
void set_blocking_property(NETWORK* network, const std::vector<const char*>& names) {
  auto* sequence = static_cast<SEQUENCE*>(allocate(sizeof(SEQUENCE)));
  sequence->length = static_cast<std::int32_t>(names.size());
  sequence->element_type = kStringObject;
  sequence->items.strings = static_cast<FatChar**>(allocate(sizeof(FatChar*) * names.size()));
  for (std::size_t k = 0; k < names.size(); ++k) sequence->items.strings[k] = THIN_TO_FAT(names[k]);
  auto* value = static_cast<OBJECT*>(allocate(sizeof(OBJECT)));
  value->type = kSequenceObject;
  value->value.sequence = sequence;
  ADD_PROP(network, THIN_TO_FAT("BLOCKING-SYMBOLS"), value);
}

TEST_F(WalkStandardTest, TheNetworksBlockingSymbolsReplaceTheDefaultOnes) {
  NETWORK* network = make_standard(wildcard_spec());
  set_blocking_property(network, {"a", "c", "no such symbol"});
  const LOOKUP_RECORD* record = load(network);
  EXPECT_EQ(lookup(record, "&"), (Texts{"1", "#", "5"}));
}

TEST_F(WalkStandardTest, ASymbolBeforeTheStarMatchesZeroOrMoreOfIt) {
  NetSpec described;
  const int s1 = described.add_state(true);
  const int s2 = described.add_state(true);
  const int s3 = described.add_state(true);
  described.add_arc(0, symbol("a"), s1);
  described.add_arc(s1, symbol("b"), s2);
  described.add_arc(s2, symbol("b"), s3);
  described.add_arc(s3, symbol("c"), described.add_state(true));
  const LOOKUP_RECORD* record = load(make_standard(described));
  EXPECT_EQ(lookup(record, "ab*"), (Texts{"a", "ab", "abb"}));
  EXPECT_EQ(lookup(record, "ab*c"), Texts{"abbc"});

  LabelId* input = PARSE_LOWER_WORD(record, "ab*");
  const std::vector<LabelId> before(input, input + 4);
  APPLY_LOWER_INPUT(input, record->net, [](const LabelId*) { COUNT_RESULT(); });
  EXPECT_EQ(std::vector<LabelId>(input, input + 4), before);
}

TEST_F(WalkStandardTest, InStarModeAnEpsilonArcWithABlockingUpperSideIsNotTaken) {
  NetSpec described;
  const int s1 = described.add_state(true);
  described.add_arc(0, symbol("a"), s1);
  const int s2 = described.add_state();
  described.add_arc(s1, label("1", ""), s2);  // blocking upper side
  described.add_arc(s2, symbol("a"), described.add_state(true));
  const LOOKUP_RECORD* record = load(make_standard(described));
  EXPECT_EQ(lookup(record, "aa"), Texts{"a1a"});
  EXPECT_EQ(lookup(record, "a*"), Texts{"a"});
}

// A chain of `length` EPSILON arcs from the start, each writing "x", to a final state.
void add_epsilon_chain(NetSpec* described, int length) {
  int from = 0;
  for (int k = 0; k < length; ++k) {
    const int to = described->add_state(k + 1 == length);
    described->add_arc(from, label("x", ""), to);
    from = to;
  }
}

TEST_F(WalkStandardTest, APathOf9999LabelsIsDelivered) {
  NetSpec described;
  add_epsilon_chain(&described, kPathLimit - 1);
  DiagnosticsCapture capture;
  EXPECT_EQ(lookup(load(make_standard(described)), ""), Texts{std::string(kPathLimit - 1, 'x')});
  EXPECT_EQ(capture.errors(), "");
}

TEST_F(WalkStandardTest, TheLimitOf10000LabelsEndsTheWholeLookup) {
  NetSpec described;
  described.add_path({label("A", "")});
  add_epsilon_chain(&described, kPathLimit);
  described.add_path({label("B", "")});
  DiagnosticsCapture capture;
  EXPECT_EQ(lookup(load(make_standard(described)), ""), Texts{"A"});
  EXPECT_EQ(capture.errors(), "\n*** Recursion exceeds limit (10000). Aborting...\n");
}

// Each star of the word opens an expansion on the walk's stack without adding a label, so a word
// of many stars is bounded by the limit too, whatever the network.
TEST_F(WalkStandardTest, TheLimitAlsoBoundsTheStarsBeingExpanded) {
  NetSpec described;
  described.final[0] = true;
  described.add_path({symbol("a")});
  for (NETWORK* network : {make_standard(described), make_compacted(described, {})}) {
    const LOOKUP_RECORD* record = load(network);
    DiagnosticsCapture capture;
    std::string word;
    for (int k = 0; k < kPathLimit; ++k) word += "b*";
    EXPECT_EQ(lookup(record, word.c_str()), Texts{""});
    EXPECT_EQ(capture.errors(), "");
    EXPECT_EQ(lookup(record, (word + "b*").c_str()), Texts{});
    EXPECT_EQ(capture.errors(), "\n*** Recursion exceeds limit (10000). Aborting...\n");
    capture.clear();
    for (int k = 0; k < 100 * kPathLimit; ++k) word += "b*";
    EXPECT_EQ(lookup(record, word.c_str()), Texts{});
    EXPECT_EQ(capture.errors(), "\n*** Recursion exceeds limit (10000). Aborting...\n");
  }
}

// 40 states in a chain, each with two EPSILON arcs to the next, the last with an arc on "a":
// 2^40 accepting paths for "a", all far within the path limit.
NetSpec doubling_chain() {
  NetSpec described;
  int from = 0;
  for (int k = 0; k < 40; ++k) {
    const int to = described.add_state();
    described.add_arc(from, label("x", ""), to);
    described.add_arc(from, label("y", ""), to);
    from = to;
  }
  described.add_arc(from, symbol("a"), described.add_state(true));
  return described;
}

// The second lookup starts with the whole budget again. Every state met counts its two arcs
// (the last state its one), so the budget ends the lookup after the same 333,312 results
// whether the word is walked as it is or through the wildcard.
TEST_F(WalkStandardTest, TheBudgetOfArcVisitsEndsALookupOfExponentiallyManyPaths) {
  const NetSpec described = doubling_chain();
  for (NETWORK* network : {make_standard(described), make_compacted(described, {})}) {
    const LOOKUP_RECORD* record = load(network);
    for (const char* word : {"a", "&"}) {
      DiagnosticsCapture capture;
      const Texts results = lookup(record, word);
      EXPECT_EQ(capture.errors(), "\n*** Arc visits exceed limit (1000000). Aborting...\n");
      ASSERT_EQ(results.size(), 333312u);  // the results delivered before the end stay
      EXPECT_EQ(results.front(), std::string(40, 'x') + "a");
      EXPECT_EQ(results[1], std::string(39, 'x') + "ya");
    }
  }
}

// A state of many arcs is walked through its index by lower side, in arc order all the same.
TEST_F(WalkStandardTest, AStateOfManyArcsGivesItsResultsInArcOrder) {
  NetSpec described;
  const char* const kLowers[] = {"a", "",  "b", "a", "c", "",  "a", "d", "e", "",
                                 "f", "a", "g", "h", "",  "a", "?", "i", "a", "j"};
  for (std::size_t k = 0; k < std::size(kLowers); ++k) {
    described.add_arc(0, label("U" + std::to_string(k), kLowers[k]), described.add_state(true));
  }
  const LOOKUP_RECORD* record = load(make_standard(described));
  EXPECT_EQ(lookup(record, "a"), (Texts{"U0", "U3", "U6", "U11", "U15", "U18"}));
  EXPECT_EQ(lookup(record, ""), (Texts{"U1", "U5", "U9", "U14"}));
  EXPECT_EQ(lookup(record, "x"), Texts{"U16"});
  const Texts everything = lookup(record, "&");
  EXPECT_EQ(everything.size(), std::size(kLowers) - 4);
  EXPECT_EQ(everything.front(), "U0");
  EXPECT_EQ(everything.back(), "U19");
}

TEST_F(WalkStandardTest, NoMemoryForTheArcTableFailsTheFirstLookupOnly) {
  NetSpec described;
  described.add_path({symbol("a")});
  const LOOKUP_RECORD* record = load(make_standard(described));
  LabelId* input = PARSE_LOWER_WORD(record, "a");  // the parse record is made beforehand
  DiagnosticsCapture capture;
  {
    AllocationFailure no_memory(0);
    EXPECT_THROW(APPLY_LOWER_INPUT(input, record->net, [](const LabelId*) {}), FatalError);
  }
  EXPECT_EQ(capture.errors(), "** ERROR: Out of memory in 'MAKE_ARC_TABLE' (0) **\n");
  EXPECT_EQ(lookup(record, "a"), Texts{"a"});
}

TEST_F(WalkStandardTest, NoCallbackDeliversNothing) {
  NetSpec described;
  described.add_path({symbol("a")});
  const LOOKUP_RECORD* record = load(make_standard(described));
  EXPECT_EQ(APPLY_LOWER_INPUT(PARSE_LOWER_WORD(record, "a"), record->net, nullptr), 0);
}

}  // namespace
}  // namespace fst::testing
