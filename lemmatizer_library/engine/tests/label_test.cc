// Labels: the special labels, interning, finding, printing, the keyword table.
#include "lemmatizer_library/engine/label.h"

#include <gtest/gtest.h>

#include <string>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"
#include "lemmatizer_library/engine/tests/startup_environment.h"

namespace fst {
namespace {

using testing::DiagnosticsCapture;

// A fat string that lives for the test.
struct Fat {
  // Owns a widened copy of the text and releases it at scope end.
  explicit Fat(const char* text) : chars(THIN_TO_FAT(text)) {}
  ~Fat() { release(chars); }
  FatChar* chars;
};

// Captures standard output for one print; the count receives PRINT_LABEL's result, the number of
// characters written.
std::string printed(LabelId id, int* count = nullptr) {
  DiagnosticsCapture capture;
  int n = PRINT_LABEL(id, stdout);
  if (count != nullptr) *count = n;
  return capture.output();
}

// Narrows each name character to char, which keeps the ASCII names used here whole.
std::string name_of(LabelId id) {
  std::string text;
  for (const FatChar* c = id_to_label(id)->data.atomic->name; *c != 0; ++c)
    text += static_cast<char>(*c);
  return text;
}

// Start-up makes seven special labels, ids 0 to 6, in this order; g_count_after_startup is
// recorded when start-up has run.
TEST(LabelTest, StartupMakesTheSpecialLabelsThenTheLookupsWildcardIsSeven) {
  EXPECT_EQ(g_count_after_startup, 7);
  const char* names[] = {
      "**EPSILON**", "**OTHER**", "**DUMMY_SYMBOL**", "**BOUNDARY_SYMBOL**", "*ALTCHAIN*",
      " ",           "*"};
  for (LabelId id = 0; id < 7; ++id) {
    EXPECT_EQ(name_of(id), names[id]);
    EXPECT_EQ(id_to_label(id)->data.atomic->type, kSymbolLabel);
    EXPECT_EQ(id_to_label(id)->data.atomic->package, default_package());
  }
  LabelId globals[] = {EPSILON,         OTHER,        DUMMY_SYMBOL, BOUNDARY_SYMBOL,
                       ALTCHAIN_SYMBOL, SPACE_SYMBOL, STAR_SYMBOL};
  for (LabelId id = 0; id < 7; ++id) EXPECT_EQ(globals[id], id);
  EXPECT_EQ(g_wildcard_id, 7);
  // Interning an existing name returns its id, and a second INIT_GLOBALS makes no new labels.
  EXPECT_EQ(INTERN_SYMBOL("&"), 7);  // a later start-up finds it again
  INIT_GLOBALS();                    // and the start-up itself runs once
  EXPECT_EQ(INTERN_SYMBOL("**EPSILON**"), 0);
}

TEST(LabelTest, KeywordsAreMadeInOrderAndKnownByIdentity) {
  EXPECT_EQ(keyword(kKeyword), default_package());
  Fat saved_sigma("SAVED-SIGMA");
  EXPECT_EQ(FAT_STR_COMPARE(keyword(kSavedSigma), saved_sigma.chars), 0);
  EXPECT_TRUE(is_keyword_string(keyword(kSavedSigma)));
  // is_keyword_string compares by identity: an equal copy at another address is not a keyword.
  EXPECT_FALSE(is_keyword_string(saved_sigma.chars));  // an equal copy is not the keyword
  Fat lisp("LISP");
  EXPECT_EQ(FAT_STR_COMPARE(keyword(kLisp), lisp.chars), 0);
  // The start-up's heaps, newest first after the special labels' "Symbol names".
  EXPECT_STREQ(engine_heaps().parse_table_nodes->name, "Parse table nodes");
  EXPECT_EQ(engine_heaps().networks->cells_per_block, 227u);
  EXPECT_EQ(engine_heaps().arcs->cells_per_block, 2730u);
}

TEST(LabelTest, InterningTwiceFindsTheFirstLabelAndItsPackage) {
  // The counter gives each repeat of the test in one process a fresh name, so the first intern
  // always makes a new label.
  static int run = 0;  // a name of its own for every run of the test in one process
  Fat name(("interned twice " + std::to_string(++run)).c_str());
  Fat package("MYPACKAGE");
  Fat other_package("OTHERPACKAGE");
  std::int32_t count = label_count();
  LabelId id = intern_atomic_label(name.chars, package.chars, kSymbolLabel);
  EXPECT_EQ(id, count);
  EXPECT_EQ(intern_atomic_label(name.chars, package.chars, kSymbolLabel), id);
  // The package is not part of a label's identity: the same name and type in another package finds
  // the first label, which keeps its first package.
  EXPECT_EQ(intern_atomic_label(name.chars, other_package.chars, kSymbolLabel), id);
  EXPECT_EQ(label_count(), count + 1);
  const AtomicData* data = id_to_label(id)->data.atomic;
  EXPECT_EQ(FAT_STR_COMPARE(data->package, package.chars), 0);
  // The label holds its own copies of the name and the package.
  EXPECT_NE(data->package, package.chars);  // copies, not the caller's strings
  EXPECT_NE(data->name, name.chars);

  // "KEYWORD" given as text is the default package string itself.
  Fat keyword_text("KEYWORD");
  Fat keyed("keyed");
  // A package given as the text "KEYWORD" is stored as the shared default package string.
  LabelId keyed_id = intern_atomic_label(keyed.chars, keyword_text.chars, kSymbolLabel);
  EXPECT_EQ(id_to_label(keyed_id)->data.atomic->package, default_package());
}

TEST(LabelTest, TypeIsPartOfTheIdentityAndFindLabelNamedTakesTheLowestType) {
  Fat name("same text");
  LabelId symbol = intern_atomic_label(name.chars, nullptr, kSymbolLabel);
  LabelId string = intern_atomic_label(name.chars, nullptr, kStringLabel);
  EXPECT_NE(symbol, string);
  // For a name shared by a symbol and a string label, FIND_LABEL_NAMED answers the string label; a
  // type never interned, or an unknown name, gives kNoLabel.
  EXPECT_EQ(FIND_LABEL_NAMED(name.chars), string);
  EXPECT_EQ(FIND_ATOMIC_LABEL(name.chars, nullptr, kSymbolLabel), symbol);
  EXPECT_EQ(FIND_ATOMIC_LABEL(name.chars, nullptr, kIntegerLabel), kNoLabel);
  Fat absent("never interned");
  EXPECT_EQ(FIND_LABEL_NAMED(absent.chars), kNoLabel);
}

TEST(LabelTest, PairsAreTuplesOrderedUpperThenLower) {
  LabelId a = INTERN_SYMBOL("a");
  LabelId b = INTERN_SYMBOL("b");
  LabelId ab = INTERN_PAIR_LABEL(a, b);
  LabelId ba = INTERN_PAIR_LABEL(b, a);
  LabelId aa = INTERN_PAIR_LABEL(a, a);
  // Order matters, so (a,b) and (b,a) are two labels; interning either form again returns the same
  // id.
  EXPECT_NE(ab, ba);
  EXPECT_EQ(LABEL_ARITY(aa), 2);
  EXPECT_EQ(INTERN_PAIR_LABEL(a, b), ab);
  const LabelId ids[] = {a, b};
  EXPECT_EQ(INTERN_TUPLE_LABLE(ids, 2), ab);
  EXPECT_EQ(FIND_TUPLE_LABEL(ids, 2), ab);
  EXPECT_EQ(LABEL_UPPER_ID(ab), a);
  EXPECT_EQ(LABEL_LOWER_ID(ab), b);
  // An atomic label is its own upper and lower side; an id beyond the table gives kNoLabel.
  EXPECT_EQ(LABEL_UPPER_ID(a), a);
  EXPECT_EQ(LABEL_LOWER_ID(a), a);
  EXPECT_EQ(LABEL_UPPER_ID(32000), kNoLabel);

  DiagnosticsCapture capture;
  // A tuple cannot contain a tuple; the error's number is the id of the nested tuple.
  const LabelId nested[] = {a, ab};
  EXPECT_THROW(INTERN_TUPLE_LABLE(nested, 2), FatalError);
  EXPECT_EQ(capture.errors(), "** ERROR: Tuple as a tuple constituent in 'INTERN_TUPLE_LABLE' (" +
                                  std::to_string(ab) + ") **\n");
}

TEST(LabelTest, EntriesGrowBy100AndIdsStayDense) {
  // The capacity checks hold only for the table's first growth, so a table already past 100 labels
  // skips the test.
  if (label_count() > 100) GTEST_SKIP() << "needs a label table of at most 100 labels";
  while (label_count() < 100) INTERN_SYMBOL(("fill " + std::to_string(label_count())).c_str());
  // The entries grow 100 at a time: 100 labels fill capacity 100, and the 101st grows it to 200
  // with the id 100.
  EXPECT_EQ(label_table()->capacity, 100);
  LabelId hundred_and_first = INTERN_SYMBOL("the 101st label");
  EXPECT_EQ(hundred_and_first, 100);
  EXPECT_EQ(label_table()->capacity, 200);
  // Ids stay dense: each entry's id equals its index.
  for (LabelId id = 0; id < label_count(); ++id) EXPECT_EQ(id_to_label(id)->id, id);
}

// Every allocation of a new label fails in turn, the growth of the entries included: each
// failure is fatal, makes no label and keeps nothing of the label it was making.
TEST(LabelTest, ALabelThatCannotBeMadeLeavesNothingBehind) {
  Fat package("SHORT-OF-MEMORY");
  LabelId a = INTERN_SYMBOL("a");
  const std::string names[] = {"failing atomic", "failing tuple"};
  for (const std::string& name : names) {
    // Filling to a multiple of 100 means the next label also needs the entries to grow, so that
    // growth is among the allocations that fail.
    while (label_count() % 100 != 0)
      INTERN_SYMBOL(("fill " + std::to_string(label_count())).c_str());
    Fat fat_name(name.c_str());
    std::int32_t count = label_count();
    LabelId made = kNoLabel;
    // Each round grants one more allocation than the last, making every allocation of the label
    // fail in turn until one round succeeds; the bound of 10 ends a loop that never succeeds.
    for (long successes = 0; made == kNoLabel; ++successes) {
      DiagnosticsCapture capture;
      testing::AllocationFailure failure(successes);
      try {
        made = name == "failing atomic"
                   ? intern_atomic_label(fat_name.chars, package.chars, kSymbolLabel)
                   : INTERN_PAIR_LABEL(a, static_cast<LabelId>(count - 1));
      } catch (const FatalError&) {
        // After any failure the table holds the same number of labels as before.
        EXPECT_EQ(label_count(), count);
        EXPECT_EQ(capture.errors().rfind("** ERROR: Out of memory in '", 0), 0u)
            << capture.errors();
      }
      ASSERT_LT(successes, 10);
    }
    EXPECT_EQ(made, count);
    // The label made last sits at the old count, and the capacity shows the growth happened.
    EXPECT_EQ(label_table()->capacity, count + 100);
  }
}

TEST(LabelTest, PrintedForms) {
  LabelId a = INTERN_SYMBOL("a");
  LabelId abc = INTERN_SYMBOL("abc");
  const FatChar wide_name[] = {'x', 0x0141, 0};
  LabelId wide = intern_atomic_label(wide_name, nullptr, kStringLabel);
  struct Case {
    LabelId id;
    const char* text;
    int count;
  } cases[] = {
      {EPSILON, "0", 1},
      {OTHER, "?", 1},
      {abc, "abc", 3},
      {wide, "x<1,65>", 6},
      {INTERN_PAIR_LABEL(a, abc), "<a:abc>", 7},
      {INTERN_PAIR_LABEL(EPSILON, a), "<0:a>", 5},
      {INTERN_PAIR_LABEL(OTHER, wide), "<?:x<1,65>>", 10},
      {kNoLabel, "", 0},
  };
  for (const Case& c : cases) {
    int count;
    EXPECT_EQ(printed(c.id, &count), c.text);
    EXPECT_EQ(count, c.count) << c.text;
  }
}

}  // namespace
}  // namespace fst
